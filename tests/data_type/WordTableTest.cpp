/*
 * Checks that every name and secret converts to a stem and back to the same word, and that a
 * word's sample scale depends on whether it is looked up as a name or as a secret.
 */
#include "data_type/Pro.h"

namespace tobuna::test {
namespace {

TEST(WordTable, GivesEveryWordAStemOfItsOwn) {
    EXPECT_EQ(WordTable::names().size(), 112);
    EXPECT_EQ(WordTable::secrets().size(), 49);
    // One entry for each word of both lists: 112 + 49 = 161.
    EXPECT_EQ(Pro::getNameToClassList().size(), 161U);
    for (const QString& word : WordTable::names() + WordTable::secrets()) {
        // Two words with one stem would fail here, as wordOf can give back only one of them.
        EXPECT_EQ(WordTable::wordOf(WordTable::stemOf(word)), word);
    }
    EXPECT_EQ(WordTable::stemOf("ぬー"), "Nu");
    EXPECT_EQ(WordTable::stemOf("ちしゃ"), "Chisha");
    EXPECT_EQ(WordTable::stemOf("なし"), "");
    EXPECT_EQ(WordTable::wordOf("Nashi"), "");
}

TEST(WordTable, ScalesNamesAndSecretsByListsOfTheirOwn) {
    const std::tuple<const char*, double, double> scales[] = {
        {"いぬ", 0.4, 0.28}, {"ぺんぎん", 0.28, 0.28}, {"ふくろう", 0.24, 0.28}, {"くりおね", 0.32, 0.28},
        {"うめ", 0.4, 0.28}, {"かえで", 0.4, 0.24},    {"ぱいん", 0.4, 0.16},
    };
    for (const auto& [word, asName, asSecret] : scales) {
        EXPECT_DOUBLE_EQ(Pro::getSampleScale(word), asName) << word;
        EXPECT_DOUBLE_EQ(Pro::getSecSampleScale(word), asSecret) << word;
    }
}

} // namespace
} // namespace tobuna::test

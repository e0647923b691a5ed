/*
 * Derives a word's picture and its silhouette from the same WordSample template; the two differ
 * only in the tint.
 */
#include "core/art/SampleArt.h"

#include "core/art/SymbolWord.h"

namespace tobuna {
namespace {

constexpr QSizeF NAME_SAMPLE_SIZE(130, 108.3);
constexpr QSizeF SECRET_SAMPLE_SIZE(102, 85);

DerivedSymbol sampleOf(const SymbolWord& subject, const QJsonValue& tint) {
    // Dividing by the word's scale cancels it on display: at a scale of 0.5 an animal is made 260
    // wide and shows as 130. The scale must not be 0.
    const QSizeF size = subject.isSecret() ? SECRET_SAMPLE_SIZE / WordTable::secSampleScale(subject.word)
                                           : NAME_SAMPLE_SIZE / WordTable::sampleScale(subject.word);
    return {"WordSample",
            {{"stem", subject.stem}, {"width", size.width()}, {"height", size.height()}, {"tint", tint}}};
}

} // namespace

std::optional<DerivedSymbol> deriveSampleArt(const QString& symbol) {
    if (const auto subject = SymbolWord::of(symbol, {}, u"_s")) {
        return sampleOf(*subject, QJsonValue::Null);
    }
    if (const auto subject = SymbolWord::of(symbol, {}, u"_s_u")) {
        return sampleOf(*subject, "silhouette");
    }
    return std::nullopt;
}

} // namespace tobuna

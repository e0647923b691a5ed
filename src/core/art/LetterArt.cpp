/*
 * Uses one table in both directions: letterSymbol() goes from a letter to a picture's name, and
 * deriveLetterArt() from the name back to the letter to draw. Both take the first match, so the
 * order of the table matters where two letters share a reading.
 */
#include "core/art/LetterArt.h"

#include <algorithm>

namespace tobuna {
namespace {

struct LetterReading {
    char16_t letter;
    const char* suffix;

    // Also serves as the key when deriveLetterArt() searches by name, so the full name is formed
    // in this one place.
    QString symbol() const { return QString("PMoji_") + suffix; }
};

// The ideographic space, which has an entry and a name like any letter.
constexpr char16_t BLANK_LETTER = u'\u3000';

/// A large letter stands before its small form.
constexpr LetterReading LETTER_READINGS[] = {
    {u'あ', "a"},   {u'い', "i"},  {u'う', "u"},  {u'え', "e"},  {u'お', "o"},   {u'か', "ka"},
    {u'き', "ki"},  {u'く', "ku"}, {u'け', "ke"}, {u'こ', "ko"}, {u'さ', "sa"},  {u'し', "shi"},
    {u'す', "su"},  {u'せ', "se"}, {u'そ', "so"}, {u'た', "ta"}, {u'ち', "chi"}, {u'つ', "tsu"},
    {u'っ', "tsu"}, {u'て', "te"}, {u'と', "to"}, {u'な', "na"}, {u'に', "ni"},  {u'ぬ', "nu"},
    {u'ね', "ne"},  {u'の', "no"}, {u'は', "ha"}, {u'ひ', "hi"}, {u'ふ', "hu"},  {u'へ', "he"},
    {u'ほ', "ho"},  {u'ま', "ma"}, {u'み', "mi"}, {u'む', "mu"}, {u'め', "me"},  {u'も', "mo"},
    {u'や', "ya"},  {u'ゃ', "ya"}, {u'ゆ', "yu"}, {u'ゅ', "yu"}, {u'よ', "yo"},  {u'ょ', "yo"},
    {u'ら', "ra"},  {u'り', "ri"}, {u'る', "ru"}, {u'れ', "re"}, {u'ろ', "ro"},  {u'わ', "wa"},
    {u'を', "wo"},  {u'ん', "n"},  {u'が', "ga"}, {u'ぎ', "gi"}, {u'ぐ', "gu"},  {u'げ', "ge"},
    {u'ご', "go"},  {u'ざ', "za"}, {u'じ', "ji"}, {u'ず', "zu"}, {u'ぜ', "ze"},  {u'ぞ', "zo"},
    {u'だ', "da"},  {u'で', "de"}, {u'ど', "do"}, {u'ば', "ba"}, {u'び', "bi"},  {u'ぶ', "bu"},
    {u'ぼ', "bo"},  {u'ぱ', "pa"}, {u'ぴ', "pi"}, {u'ぺ', "pe"}, {u'ー', "-"},   {BLANK_LETTER, "kara"}};

} // namespace

QString letterSymbol(QChar letter) {
    const auto* found = std::ranges::find(LETTER_READINGS, letter.unicode(), &LetterReading::letter);
    return found == std::end(LETTER_READINGS) ? QString() : found->symbol();
}

std::optional<DerivedSymbol> deriveLetterArt(const QString& symbol) {
    // "PMoji_tsu" fits both つ and っ. The search stops at つ, which stands first, so the picture
    // shows the large form.
    const auto* found = std::ranges::find(LETTER_READINGS, symbol, &LetterReading::symbol);
    if (found == std::end(LETTER_READINGS)) {
        return std::nullopt;
    }
    // The blank has nothing to draw, so it gets a face without a letter parameter.
    if (found->letter == BLANK_LETTER) {
        return DerivedSymbol{"BlankFace", {}};
    }
    return DerivedSymbol{"BlockLetter", {{"letter", QString(QChar(found->letter))}}};
}

} // namespace tobuna

#include "core/art/StripArt.h"

#include "core/art/LetterArt.h"
#include "core/art/SymbolWord.h"

#include <QJsonArray>

#include <algorithm>

namespace tobuna {
namespace {

constexpr double STRIP_CELL = 145;
/// What the base's margin, outline and lip take from a strip's width and height.
constexpr QSizeF STRIP_RIM(17, 26);
/// The middle of the face across a strip, and of the drawing along it.
constexpr QPointF STRIP_MIDDLE(72.5, 68);
/// Along a strip, the drawing takes the first cell and the letters share the others up to this margin.
constexpr double STRIP_END_MARGIN = 20;
constexpr double STRIP_LETTERS_START = 136;
constexpr QChar LONG_VOWEL_MARK = u'ー';
/// In downward writing a small letter stands at the top right of its place, by this share of its size.
constexpr QPointF SMALL_KANA_SHIFT(0.1, -0.14);
constexpr double LARGEST_STRIP_LETTER = 92;
constexpr int DOWNWARD_TURN = 90;
/// A freed secret swells a little, and even then must not reach from the board's edge past the screen's.
constexpr QSizeF RIGHTWARD_SECRET_SIZE(316, 240);
constexpr QSizeF DOWNWARD_SECRET_SIZE(186, 316);
constexpr double WIDEST_SECRET_DRAWING = 280;

QJsonArray stripLetters(const QString& word, bool downward, double pitch) {
    QJsonArray letters;
    for (int i = 0; i < word.size(); ++i) {
        const double along = STRIP_LETTERS_START + pitch * (i + 0.5);
        QPointF place = downward ? QPointF(STRIP_MIDDLE.x(), along) : QPointF(along, STRIP_MIDDLE.y());
        if (downward && isSmallLetter(word[i])) {
            place += SMALL_KANA_SHIFT * pitch;
        }
        letters.append(QJsonObject{{"letter", QString(word[i])},
                                   {"x", place.x()},
                                   {"y", place.y()},
                                   {"turn", downward && word[i] == LONG_VOWEL_MARK ? DOWNWARD_TURN : 0}});
    }
    return letters;
}

DerivedSymbol stripFaceOf(const SymbolWord& subject, bool downward) {
    const auto count = static_cast<double>(subject.word.size());
    const double length = STRIP_CELL * count;
    const QSizeF size = downward ? QSizeF(STRIP_CELL, length) : QSizeF(length, STRIP_CELL);
    const double pitch = (length - STRIP_LETTERS_START - STRIP_END_MARGIN) / count;
    return {"WordStrip",
            {{"stem", subject.stem},
             {"size", QJsonArray{size.width(), size.height()}},
             {"face", QJsonArray{size.width() - STRIP_RIM.width(), size.height() - STRIP_RIM.height()}},
             {"fill", subject.isSecret() ? "rose" : "yellow"},
             {"letterSize", std::min(pitch, LARGEST_STRIP_LETTER)},
             {"letters", stripLetters(subject.word, downward, pitch)}}};
}

DerivedSymbol freedSecretOf(const SymbolWord& secret, bool downward) {
    const QSizeF size = downward ? DOWNWARD_SECRET_SIZE : RIGHTWARD_SECRET_SIZE;
    return {"FreedSecret",
            {{"stem", secret.stem},
             {"size", QJsonArray{size.width(), size.height()}},
             {"middleX", size.width() / 2},
             {"middleY", size.height() / 2},
             {"width", std::min(size.width(), WIDEST_SECRET_DRAWING)},
             {"turn", downward ? DOWNWARD_TURN : 0}}};
}

} // namespace

std::optional<DerivedSymbol> deriveStripArt(const QString& symbol) {
    const bool downward = symbol.endsWith('V');
    if (const auto subject = SymbolWord::of(symbol, {}, downward ? u"_V" : u"_H")) {
        return stripFaceOf(*subject, downward);
    }
    const auto secret = SymbolWord::of(symbol, {}, downward ? u"_s_V" : u"_s_H");
    if (secret && secret->isSecret()) {
        return freedSecretOf(*secret, downward);
    }
    return std::nullopt;
}

} // namespace tobuna

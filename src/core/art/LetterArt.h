#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// Whether it is the small form of another letter.
inline bool isSmallLetter(QChar letter) {
    return QStringView(u"ゃゅょっ").contains(letter);
}

/// The name of a letter's picture: "PMoji_" and its romanised reading. A small letter has that of its large
/// form. Empty for a letter without a picture.
QString letterSymbol(QChar letter);

/// The pictures of those names, 100 x 100, and the face of the blank block, which is a cell large.
std::optional<DerivedSymbol> deriveLetterArt(const QString& symbol);

} // namespace tobuna

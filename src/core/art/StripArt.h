#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// The face of a word's strip, with its drawing and its letters: stem + "_H" for a rightward run and
/// stem + "_V" for a downward one. Also a secret as it comes out of its strip, stem + "_s_H" and
/// stem + "_s_V".
std::optional<DerivedSymbol> deriveStripArt(const QString& symbol);

} // namespace tobuna

#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// A word's clip on the collection field, "ColAnime_" + stem, and the patch of ground or water that suits an
/// animal, "ColAnime_" + stem + "_bg".
std::optional<DerivedSymbol> deriveCollectionArt(const QString& symbol);

} // namespace tobuna

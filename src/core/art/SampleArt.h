#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// A word's picture, stem + "_s", and its silhouette, stem + "_s_u". Their natural size is chosen so that
/// every animal, and every secret, comes out equally large under its own sample scale.
std::optional<DerivedSymbol> deriveSampleArt(const QString& symbol);

} // namespace tobuna

#pragma once

#include "runtime/Library.h"

namespace tobuna {

/// Teaches the library the symbols that have no file: every picture and clip of a word is derived from the
/// word's one drawing, and every letter's picture from the font.
void addDerivedArt(Library& library);

} // namespace tobuna

/*
 * Registers four derivations with the library, each of which returns nothing for a symbol outside
 * its own naming scheme.
 */
#include "core/art/DerivedArt.h"

#include "core/art/CollectionArt.h"
#include "core/art/LetterArt.h"
#include "core/art/SampleArt.h"
#include "core/art/StripArt.h"

namespace tobuna {

void addDerivedArt(Library& library) {
    library.addDerivation(deriveSampleArt);
    library.addDerivation(deriveStripArt);
    library.addDerivation(deriveLetterArt);
    library.addDerivation(deriveCollectionArt);
}

} // namespace tobuna

#include "core/art/DerivedArt.h"

#include "core/art/SampleArt.h"

namespace tobuna {

void addDerivedArt(Library& library) {
    library.addDerivation(deriveSampleArt);
}

} // namespace tobuna

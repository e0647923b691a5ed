#pragma once

#include "harness/Harness.h"
#include "harness/monkey/Tally.h"

#include <set>

namespace tobuna::test {

/// Counts the arrivals at each place of the game, which shows what a clean run of the monkey is worth.
class Lookout {
public:
    Lookout(Harness& game, Tally& tally) : game_(game), tally_(tally) {}

    /// For every frame.
    void look();

private:
    void note(std::string_view place, bool isThere);

    Harness& game_;
    Tally& tally_;
    std::set<std::string_view> places_;
};

} // namespace tobuna::test

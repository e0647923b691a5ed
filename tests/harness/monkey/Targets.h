#pragma once

#include "harness/Harness.h"
#include "play/board/BlockBoard.h"

namespace tobuna::test {

/// The visible objects that are wired for input, whether or not something covers them.
std::vector<const Sprite*> inputTargets();

/// Tells a button from a board, a page of the stage select or an animal on it.
bool isButton(const Sprite& target);

/// Whether a finger on the middle of the object would press it: it is on the screen, and under neither
/// another object nor an ad's page.
bool isWithinReach(Harness& game, const Sprite& target);

/// Null outside the two board scenes.
const BlockBoard* runningBoard(Harness& game);

} // namespace tobuna::test

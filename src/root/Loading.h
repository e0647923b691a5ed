#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The curtain behind which one scene is changed for the next. It takes itself off the display when it has
/// opened.
class Loading final : public MovieClip {
public:
    explicit Loading(Library& library);

    /// Starts to close, with a face that tells whether an ad is to follow.
    void close(bool announceAd);
    /// True in the one frame in which it has just come to cover the screen.
    bool hasJustClosed() const { return currentFrame() == COVERED_FRAME; }
    bool isClosing() const { return currentFrame() < COVERED_FRAME; }
    void hold() { gotoAndStop(HOLD_FRAME); }
    void open() { gotoAndPlay(HOLD_FRAME); }

private:
    static constexpr int FIRST_CLOSING_FRAME = 2;
    static constexpr int COVERED_FRAME = 10;
    static constexpr int HOLD_FRAME = 11;
};

} // namespace tobuna

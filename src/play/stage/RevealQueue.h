#pragma once

#include "play/LetterPlate.h"

#include <deque>

namespace tobuna {

/// Uncovers the letters that a hint has earned, one after another.
class RevealQueue {
public:
    /// Covers every cell of the plates, to be uncovered in this order once start() is called. The covers of
    /// an earlier hint that are still waiting are taken away, so that its letters show.
    void cover(const std::vector<LetterPlate*>& plates);

    /// Does nothing when no cover waits.
    void start() { doHintRelAnimeFlg_ = !hintAnimes_.empty(); }

    /// The step of a frame.
    void hintAnime();

private:
    void dropFirst();

    std::deque<std::shared_ptr<MovieClip>> hintAnimes_;
    bool doHintRelAnimeFlg_ = false;
};

} // namespace tobuna

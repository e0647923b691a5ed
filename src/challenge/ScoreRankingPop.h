#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The challenge's top ten, with the first place that equals the score just made picked out. It hides itself
/// at the end of its closing.
class ScoreRankingPop final : public MovieClip {
public:
    /// `topTen` has the best score first.
    ScoreRankingPop(Library& library, const std::vector<int>& topTen, int score);

    void open();
    void close() { gotoAndPlay("startClosePop"); }
};

} // namespace tobuna

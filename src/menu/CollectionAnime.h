#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

class Main;

/// One animal of the collection field on its patch: a hole until its stage is cleared, then a figure that
/// enters once and hops when it is tapped.
class CollectionAnime final : public MovieClip {
public:
    /// The values of `waitFrame` for a figure that has no entry.
    static constexpr int HOLE = -2;
    static constexpr int DONE = -3;

    /// With a `waitFrame` of 0 or more, the figure enters after that many calls of play_loop().
    CollectionAnime(Main& main, const QString& nameStr, int waitFrame);

    void play_loop();
    /// False for a figure that had no entry.
    bool IsNewAnimeFin() const { return isNewAnimeFin_; }

    /// The reaction to a tap, with its sound.
    void setPressedAnime();

private:
    void addBackground(const QString& nameStr, const QString& symbol);
    void restartSound();

    Main& main_;
    std::shared_ptr<MovieClip> colAnime_Moves_;
    std::shared_ptr<MovieClip> animal_;
    /// Negative when there is no entry to come or under way.
    int waitFrameCnt_;
    int frameCnt_ = 0;
    bool isNewAnimeFin_ = false;
};

} // namespace tobuna

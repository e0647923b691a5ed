#pragma once

#include "play/board/WordRun.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Backstage.h"

#include <array>
#include <map>
#include <optional>

namespace tobuna {

/// What a catch looks like: the name's strip plays over the cells that it has left, a pop-up rises from it,
/// and the seconds earned slip into the clock.
class CatchEffects {
public:
    /// Makes the catch pictures of all these names. The scene has the markers "layerDummy1" and
    /// "layerDummy5", and the top-left corner of its board at `origin`.
    CatchEffects(MovieClip& scene, QPointF origin, const QStringList& names);

    /// Puts the catch pictures of the current targets backstage.
    void standBy(const QStringList& targets);

    /// The name must be one of those given.
    void show(const WordRun& caught, int bonusSeconds);

    /// The frame step. Gives the earliest catch whose picture has played out, one a frame.
    std::optional<QString> play_loop();

private:
    static constexpr int SCORE_ANIME_NUM = 4;

    using ClipPtr = std::shared_ptr<MovieClip>;

    struct Playing {
        QString name;
        ClipPtr picture;
    };

    void showPicture(const WordRun& caught);
    void showScorePop(const WordRun& caught);

    QPointF origin_;
    /// Holds the pictures that play. The others stay off the stage, where they cost a frame nothing.
    std::shared_ptr<Sprite> pictureLayer_;
    std::shared_ptr<Backstage> backstage_;
    std::map<std::pair<QString, StringDir>, ClipPtr> completeBitmapDatas_;
    std::vector<Playing> curAnimeNames_;
    std::array<ClipPtr, SCORE_ANIME_NUM> scoreAnimes_;
    ClipPtr timeAddAnime_;
};

} // namespace tobuna

/*
 * Prepares the clips for a catch in advance and plays them when one happens. Pictures are made
 * once per name and direction and kept in a map; show moves the right one to the stage and lists
 * it in curAnimeNames_, and play_loop takes it off when it has stopped. The owner must call
 * play_loop every frame, since it also frees the score pop-ups and its result reports that a catch
 * is over.
 */
#include "challenge/CatchEffects.h"

#include "play/board/Cells.h"
#include "play/board/Strip.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace tobuna {
namespace {

constexpr QPointF TIME_BONUS_PLACE(320, 127);

} // namespace

CatchEffects::CatchEffects(MovieClip& scene, QPointF origin, const QStringList& names)
    : origin_(origin), pictureLayer_(std::make_shared<Sprite>()), backstage_(scene.emplaceChild<Backstage>()),
      timeAddAnime_(scene.library().clip("TimeAddAnime")) {
    Library& library = scene.library();
    const auto addOverlay = [&scene](const std::shared_ptr<Sprite>& overlay, const QString& marker) {
        // Overlays lie over the board, so they must not take the touches meant for the blocks.
        overlay->inputEnabled = false;
        scene.addChildBelow(overlay, scene.child(marker));
    };
    for (const QString& name : names) {
        // A name can be caught in any of the directions, and its strip looks different in each, so
        // each pair gets its own clip.
        for (const StringDir dir : STRING_DIRS) {
            const ClipPtr picture = library.clip("ChalleCompBmp");
            picture->child("bmpBase").emplaceChild<Bitmap>(stripPicture(library, name, dir), Bitmap::CENTER);
            completeBitmapDatas_[{name, dir}] = picture;
        }
    }
    addOverlay(pictureLayer_, "layerDummy1");
    for (ClipPtr& pop : scoreAnimes_) {
        pop = library.clip("ScoreAnime");
        pop->visible = false;
        addOverlay(pop, "layerDummy1");
    }
    timeAddAnime_->setPosition(TIME_BONUS_PLACE);
    addOverlay(timeAddAnime_, "layerDummy5");
}

void CatchEffects::standBy(const QStringList& targets) {
    backstage_->clear();
    for (const QString& name : targets) {
        for (const StringDir dir : STRING_DIRS) {
            backstage_->add(completeBitmapDatas_.at({name, dir}));
        }
    }
}

void CatchEffects::show(const WordRun& caught, int bonusSeconds) {
    showPicture(caught);
    showScorePop(caught);
    timeAddAnime_->child<TextField>("animeObj.timeText").setText(QString::number(bonusSeconds));
    timeAddAnime_->gotoAndPlay(2);
}

std::optional<QString> CatchEffects::play_loop() {
    // Hiding a finished pop-up is also what frees it: showScorePop takes invisible ones as idle.
    for (const ClipPtr& pop : scoreAnimes_) {
        if (pop->isOnLastFrame()) {
            pop->visible = false;
        }
    }
    // Catches are appended as they happen, so the first stopped one found is the earliest. Others
    // that stopped in the same frame wait for later calls.
    const auto ended =
        std::ranges::find_if(curAnimeNames_, [](const Playing& each) { return !each.picture->isPlaying(); });
    if (ended == curAnimeNames_.end()) {
        return std::nullopt;
    }
    // The name is copied out because erase destroys the entry that holds it.
    QString name = ended->name;
    ended->picture->removeFromParent();
    curAnimeNames_.erase(ended);
    return name;
}

void CatchEffects::showPicture(const WordRun& caught) {
    const ClipPtr& picture = completeBitmapDatas_.at({caught.word, caught.dir});
    // The midpoint of the two end cells is the middle of the strip: the centre of the second cell
    // for three letters, the border between the second and third for four.
    picture->setPosition(origin_ + (centerOf(caught.first) + centerOf(caught.last())) / 2);
    picture->gotoAndPlay(1);
    pictureLayer_->addChild(picture);
    curAnimeNames_.push_back({caught.word, picture});
}

void CatchEffects::showScorePop(const WordRun& caught) {
    const auto idle = std::ranges::find(scoreAnimes_, false, &MovieClip::visible);
    // With all four pop-ups still showing, a further catch goes without one. That costs only the
    // effect, not the catch.
    if (idle == scoreAnimes_.end()) {
        return;
    }
    MovieClip& pop = **idle;
    pop.setPosition(origin_ + QPointF(centerOf(caught.last()).x(), cornerOf(caught.first).y()));
    pop.visible = true;
    pop.gotoAndPlay(2);
}

} // namespace tobuna

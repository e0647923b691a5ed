/*
 * Runs one figure's life as a frame counter over nested clips. The constructor turns waitFrame
 * into one of three starts: hidden and counting down to an entry, standing, or a hole. From then
 * on play_loop() shows a waiting figure at its frame, lets this clip's timeline play the entry,
 * and on the last frame puts the figure in the standing pose and makes it hop. A negative
 * waitFrameCnt_ means that there is nothing left to step.
 */
#include "menu/CollectionAnime.h"

#include "root/Main.h"
#include "runtime/display/Bitmap.h"

namespace tobuna {
namespace {

constexpr int STANDING_FRAME = 2;
constexpr int REACTION_FRAME = 2;

/// How far below the figure's origin the centre of its background lies.
double backgroundDropOf(const QString& name) {
    constexpr double USUAL = 13;
    static const QHash<QString, double> UNUSUAL{
        {"とら", 5}, {"ねこ", 15}, {"いぬ", 15}, {"ぶた", 15}, {"かば", 15}};
    return UNUSUAL.value(name, USUAL);
}

} // namespace

CollectionAnime::CollectionAnime(Main& main, const QString& nameStr, int waitFrame)
    : MovieClip(main.stage.library(), "CollectionAnime"), main_(main),
      colAnime_Moves_(library().clip("ColAnime_Moves")),
      animal_(library().clip("ColAnime_" + WordTable::stemOf(nameStr))), waitFrameCnt_(waitFrame) {
    name = nameStr;
    inputAsWhole = true;
    inputEnabled = waitFrame != HOLE;
    colAnime_Moves_->child("baseObj").addChild(animal_);
    child("colAnimeObj").addChild(colAnime_Moves_);
    addBackground(nameStr, animal_->name + "_bg");

    if (waitFrame >= 0) {
        gotoAndStop("setAnime");
        child("colAnimeObj").visible = false;
        animal_->gotoAndStop("animeStart");
    } else {
        gotoAndStop("animeFin");
        animal_->gotoAndStop(waitFrame == HOLE ? animal_->frameOf("hole") : STANDING_FRAME);
    }
}

void CollectionAnime::addBackground(const QString& nameStr, const QString& symbol) {
    child("bgBase").emplaceChild<Bitmap>(main_.bitmapDataMaster.getBmp(symbol), Bitmap::CENTER)->y =
        backgroundDropOf(nameStr);
}

void CollectionAnime::play_loop() {
    if (waitFrameCnt_ < 0) {
        return;
    }
    // The count equals the wait just once, so the entry starts once. With a wait of 10, the first
    // ten calls find 0 to 9 and the eleventh starts it.
    if (frameCnt_++ == waitFrameCnt_) {
        child("colAnimeObj").visible = true;
        restartSound();
        play();
    } else if (isOnLastFrame()) {
        // Makes each later call return at the top; otherwise the hop would restart on every frame
        // spent on the last one.
        waitFrameCnt_ = -1;
        animal_->gotoAndStop(STANDING_FRAME);
        colAnime_Moves_->gotoAndPlay(REACTION_FRAME);
        isNewAnimeFin_ = true;
    }
}

void CollectionAnime::setPressedAnime() {
    restartSound();
    colAnime_Moves_->gotoAndPlay(REACTION_FRAME);
}

void CollectionAnime::restartSound() {
    main_.soundMaster.stopSE("E3Sound2");
    main_.soundMaster.playSE("E3Sound2");
}

} // namespace tobuna

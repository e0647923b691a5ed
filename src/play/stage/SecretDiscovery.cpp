/*
 * Plays the finding of a secret: a cheer above the run, then the word's picture, which swells and
 * flies to the sample in the window. The constructor sets up the cheer, and each call of
 * secretFindAnime() goes one step further until it returns true. While secretBmpMC_ is null the
 * cheer is awaited; once freePicture() has made it, frames_ counts the steps of the shrink, swell
 * and flight.
 */
#include "play/stage/SecretDiscovery.h"

#include "data_type/Pro.h"
#include "play/board/Cells.h"
#include "runtime/Easing.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace tobuna {
namespace {

/// The cheer keeps this far from the stage's sides, and stands this far above the run.
constexpr double CHEER_MARGIN = 30;

constexpr double STRIP_SHRINK_FRAMES = 5;
constexpr int SWELL_FRAMES = 6;
constexpr double SWOLLEN_SCALE = 1.1;
constexpr double FLIGHT_FRAMES = 17;
/// The picture's change of size and look outlasts its flight by a frame.
constexpr double FLIGHT_CHANGE_FRAMES = 18;
constexpr int FLIGHT_MARK_FRAME = 13;

} // namespace

SecretDiscovery::SecretDiscovery(MovieClip& scene, SecretWindow& window, WordRun run, QPointF origin,
                                 std::shared_ptr<DisplayObject> strip)
    : scene_(scene), window_(window), run_(std::move(run)), strip_(std::move(strip)),
      stripArea_(origin + cornerOf(run_.first), origin + cornerOf(run_.last() + PositionIndex{1, 1})),
      secFC_(scene.library().clip("SecretFindChar")) {
    const double inset = secFC_->width() / 2 + CHEER_MARGIN;
    // Half the cheer's width is part of the inset, so a run at the board's edge does not push it
    // over the stage's side.
    secFC_->x = std::clamp(stripArea_.center().x(), inset, Stage::WIDTH - inset);
    secFC_->y = stripArea_.top() - CHEER_MARGIN;
    secFC_->inputEnabled = false;
    scene_.addChildBelow(secFC_, scene_.child("layerDummy2"));
    window_.hideHintButton();
}

void SecretDiscovery::standBy(Backstage& backstage, Library& library, const QString& word) {
    backstage.add(library.clip("SecretFindChar"));
    // Only the word is given here, not its direction, so both laid-out pictures are added beside
    // the plain one.
    for (const char* suffix : {"_s", "_s_H", "_s_V"}) {
        backstage.add(std::make_shared<Bitmap>(library.findPicture(WordTable::stemOf(word) + suffix)));
    }
}

bool SecretDiscovery::secretFindAnime() {
    if (!secretBmpMC_) {
        // A video's start cuts a frame step short, so the label itself may have gone by.
        if (const MovieClip& cheer = secFC_->clip("animeObj");
            cheer.currentFrame() >= cheer.frameOf("startFO")) {
            freePicture();
        }
        return false;
    }
    shrinkStrip(++frames_);
    if (frames_ <= SWELL_FRAMES) {
        secretBmpMC_->setScale(ease(Easing::Linear, 1, SWOLLEN_SCALE, 1.0 * frames_ / SWELL_FRAMES));
        return false;
    }
    // Steps 1 to 6 swell, so step 7 is flight frame 0, still at the strip's centre.
    const int flightFrame = frames_ - SWELL_FRAMES - 1;
    fly(flightFrame);
    // The end waits for flight frame 18, where the change of size and look is complete, and for
    // the window's mark to stop playing.
    if (flightFrame <= FLIGHT_FRAMES || window_.mark().isPlaying()) {
        return false;
    }
    secretBmpMC_->removeFromParent();
    secFC_->removeFromParent();
    window_.sample().showPicture();
    return true;
}

void SecretDiscovery::freePicture() {
    Library& library = scene_.library();
    const QString plain = WordTable::stemOf(run_.word) + "_s";
    const QString laidOut = plain + (run_.dir == StringDir::STRING_DIR_RIGHT ? "_H" : "_V");
    secretBmpMC_ = std::make_shared<Sprite>();
    secretBmp2_ = secretBmpMC_->emplaceChild<Bitmap>(library.findPicture(plain), Bitmap::CENTER);
    // Starts unseen; fly() fades it in as the laid-out picture fades out.
    secretBmp2_->alpha = 0;
    secretBmp_ = secretBmpMC_->emplaceChild<Bitmap>(library.findPicture(laidOut), Bitmap::CENTER);
    secretBmp_->name = "secretBmp";
    secretBmpMC_->setPosition(stripArea_.center());
    secretBmpMC_->inputEnabled = false;
    secretBmpMC_->scaleIsAnimated = true;
    scene_.addChildBelow(secretBmpMC_, scene_.child("layerDummy2"));
}

void SecretDiscovery::shrinkStrip(int frame) {
    const double left = ease(Easing::Linear, 1, 0, frame / STRIP_SHRINK_FRAMES);
    strip_->setScale(left);
    strip_->alpha = left;
    // The strip is placed by its top-left corner, so the corner moves in as the scale falls. At
    // frame 2, left is 0.6 and the corner is at 0.6 of its distance from the centre, which keeps
    // the strip centred.
    strip_->setPosition(stripArea_.center() + (stripArea_.topLeft() - stripArea_.center()) * left);
}

void SecretDiscovery::fly(int frame) {
    const QPointF from = stripArea_.center();
    // Worked out at every step, so the flight still ends on the sample if the window moves.
    const QPointF to = scene_.globalToLocal(window_.sample().bitmap().globalBounds().center());
    secretBmpMC_->setPosition(from + (to - from) * ease(Easing::Out, 0, 1, frame / FLIGHT_FRAMES));

    const double change = frame / FLIGHT_CHANGE_FRAMES;
    // Starts from the scale at which the swell ended, so the size does not jump.
    secretBmpMC_->setScale(ease(Easing::Out, SWOLLEN_SCALE, Pro::getSecSampleScale(run_.word), change));
    secretBmp2_->alpha = ease(Easing::Linear, 0, 1, change);
    secretBmp_->alpha = 1 - secretBmp2_->alpha;

    // frames_ rises by one a call, so this frame is met exactly once.
    if (frame == FLIGHT_MARK_FRAME) {
        window_.mark().play();
    }
}

} // namespace tobuna

/*
 * Prepares a picture for each word and direction up front, then lays them on one layer over the
 * board. show() looks them up with at(), which throws for a word the constructor was not given.
 * The layer's children and runs_ grow together in show() and are emptied together in clear().
 */
#include "play/stage/NameStrips.h"

#include "play/board/Cells.h"
#include "play/board/Strip.h"
#include "runtime/display/Backstage.h"

#include <algorithm>

namespace tobuna {
namespace {

/// The counts at which the strips have faded out and at which they start to come back.
constexpr int BLINK_GONE = 51;
constexpr int BLINK_RETURN = 80;
constexpr int BLINK_END = 91;
constexpr double BLINK_FADE_FRAMES = 10;

double blinkOpacity(int count) {
    // Count 46 gives (51 - 46) / 10 = 0.5, 51 to 80 give 0, and 85 gives 0.5 again.
    return std::clamp(std::max(BLINK_GONE - count, count - BLINK_RETURN) / BLINK_FADE_FRAMES, 0.0, 1.0);
}

} // namespace

NameStrips::NameStrips(MovieClip& scene, QPointF origin, const QStringList& words) : origin_(origin) {
    const auto backstage = scene.emplaceChild<Backstage>();
    for (const QString& word : words) {
        for (const StringDir dir : STRING_DIRS) {
            const PicturePtr picture = stripPicture(scene.library(), word, dir);
            completeBitmapDatas_[{word, dir}] = picture;
            backstage->add(std::make_shared<Bitmap>(picture));
        }
    }
    layer_->name = "strips";
    layer_->inputEnabled = false;
    scene.addChildBelow(layer_, scene.child("layerDummy1"));
}

void NameStrips::show(const WordRun& run) {
    const auto strip = layer_->emplaceChild<Bitmap>(completeBitmapDatas_.at({run.word, run.dir}));
    strip->name = run.word;
    strip->setPosition(origin_ + cornerOf(run.first));
    runs_.push_back(run);
}

void NameStrips::clear() {
    layer_->removeChildren();
    // A blink may be cut off halfway, and the next strips must not start out faded.
    layer_->alpha = 1;
    runs_.clear();
    compBmpAnimeCnt_ = 0;
}

void NameStrips::animationCompBitmap() {
    if (compBmpAnimeCnt_ > 0) {
        layer_->alpha = blinkOpacity(compBmpAnimeCnt_);
        // Zero means idle, so a blink runs from 1 to 91 and then rests.
        compBmpAnimeCnt_ = compBmpAnimeCnt_ == BLINK_END ? 0 : compBmpAnimeCnt_ + 1;
    }
}

} // namespace tobuna

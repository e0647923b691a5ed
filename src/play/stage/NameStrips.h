#pragma once

#include "play/board/WordRun.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Bitmap.h"

#include <map>

namespace tobuna {

/// The strips that lie over the words that read on a stage's board. After each check they fade away once for
/// a moment, so that the child sees which blocks she has under them.
class NameStrips {
public:
    /// The strips lie below the scene's marker "layerDummy1"; `origin` is the board's.
    NameStrips(MovieClip& scene, QPointF origin, const QStringList& words);

    /// Lays a strip over the run of one of the words. A word without a stem gets one that draws nothing.
    void show(const WordRun& run);
    /// Takes every strip away and stops the blink.
    void clear();

    void startBlink() { compBmpAnimeCnt_ = 1; }
    /// The blink's step of a frame.
    void animationCompBitmap();

    /// The runs that have a strip.
    const std::vector<WordRun>& runs() const { return runs_; }
    /// The strip that was laid last; there must be one.
    std::shared_ptr<DisplayObject> latest() const { return layer_->children().back(); }

private:
    QPointF origin_;
    std::shared_ptr<Sprite> layer_ = std::make_shared<Sprite>();
    std::map<std::pair<QString, StringDir>, PicturePtr> completeBitmapDatas_;
    std::vector<WordRun> runs_;
    int compBmpAnimeCnt_ = 0;
};

} // namespace tobuna

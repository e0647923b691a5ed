/*
 * Lays a lid clip over each hinted letter and plays the lids off one at a time. cover() fills the
 * queue, start() sets it going, and hintAnime() works on the front lid alone.
 */
#include "play/stage/RevealQueue.h"

#include "runtime/Library.h"

namespace tobuna {

void RevealQueue::cover(const std::vector<LetterPlate*>& plates) {
    while (!hintAnimes_.empty()) {
        dropFirst();
    }
    for (LetterPlate* plate : plates) {
        for (const MovieClip* cell : plate->cells()) {
            const auto& lid = hintAnimes_.emplace_back(plate->library().clip("HintRelAnime"));
            lid->setPosition(cell->bounds().center());
            lid->scaleX = cell->scaleX;
            lid->scaleY = cell->scaleY;
            plate->addChildAbove(lid, *cell);
        }
    }
}

void RevealQueue::hintAnime() {
    if (!doHintRelAnimeFlg_) {
        return;
    }
    if (MovieClip& lid = *hintAnimes_.front(); lid.currentFrame() == 1) {
        lid.gotoAndPlay(2);
    } else if (lid.isOnLastFrame()) {
        dropFirst();
    }
}

void RevealQueue::dropFirst() {
    hintAnimes_.front()->removeFromParent();
    hintAnimes_.pop_front();
    // The flag is on only while a lid waits, which lets hintAnime() use front() without a test.
    doHintRelAnimeFlg_ = doHintRelAnimeFlg_ && !hintAnimes_.empty();
}

} // namespace tobuna

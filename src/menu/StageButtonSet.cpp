/*
 * Dresses four reusable buttons for whichever page the tray is given. At rest the timeline stands
 * on the cover's frame for a locked page, or at its end for a released one. An unlock plays from
 * one to the other: startUnlock prepares and hides the buttons, and stageReleaseAnimation, called
 * once a frame, uncovers them in turn and reports the end.
 */
#include "menu/StageButtonSet.h"

#include "menu/StageStatus.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

constexpr int LOCKED_FRAME = 1;
constexpr int UNLOCK_START_FRAME = 2;
// The tray frame from which each button shows: the first from 11, the last from 17.
constexpr std::array<int, MAX_STAGE_NUM_BY_PAGE> BUTTON_REVEAL_FRAMES{11, 13, 15, 17};

} // namespace

StageButtonSet::StageButtonSet(Library& library, MyClickManager& clicks, const StageProgress& progress,
                               const PointerHandler& onStageSelectButton)
    : MovieClip(library, "StageButtonSet"), clicks_(clicks), progress_(progress) {
    for (int place = 1; place <= MAX_STAGE_NUM_BY_PAGE; ++place) {
        MovieClip& button = clip(QString("stageSelectButton%1").arg(place));
        button.inputAsWhole = true;
        clicks_.addEventListener(button, onStageSelectButton);
        buttons_.push_back({button, DigitDisplay(button.clip("stageNo")),
                            DigitDisplay(button.clip("animeObj.dispSet.stageNo"))});
    }
}

void StageButtonSet::showPage(int pageNo) {
    if (!progress_.isReleased(pageNo)) {
        showCover(pageNo);
        return;
    }
    skipToEnd();
    // Numbers run on from the page's first stage: page 1 fills the buttons with 5 to 8.
    for (int stageNo = firstStageOf(pageNo); const Button& button : buttons_) {
        showStage(button, stageNo++);
    }
}

void StageButtonSet::showCover(int pageNo) {
    gotoAndStop(LOCKED_FRAME);
    // The stages named are those of the page before: the cover of page 1 reads 1 and 4.
    child<TextField>("coverObj.staNumText").setText(QString::number(firstStageOf(pageNo - 1)));
    child<TextField>("coverObj.endNumText").setText(QString::number(lastStageOf(pageNo - 1)));
}

void StageButtonSet::showStage(const Button& button, int stageNo) {
    const int status = progress_.status(stageNo);
    const bool played = hasBeenPlayed(status);
    clicks_.setKey(button.clip, stageNo);
    // Undoes the hiding by startUnlock, should a rebuild cut the animation short.
    button.clip.visible = true;
    button.clip.gotoAndStop(played ? "解放済み" : "新規解放");
    button.stageNo.show(stageNo);
    button.clip.clip("clearLevel").gotoAndStop(clearLevelFrameOf(status));
    button.clip.child("secretMark").visible = progress_.hasSecret(stageNo);
    button.clip.child("secretMark.secretMarkCoin").visible = played && progress_.isSecretFound(stageNo);
}

void StageButtonSet::startUnlock(int pageNo) {
    showCover(pageNo);
    gotoAndPlay(UNLOCK_START_FRAME);
    for (int stageNo = firstStageOf(pageNo); const Button& button : buttons_) {
        showStage(button, stageNo);
        // Must follow showStage, which makes the button visible.
        button.clip.visible = false;
        // A stage that kept a higher status through the release appears without the animation.
        if (progress_.status(stageNo) == Pro::STAGE_STATUS_RELEASED) {
            button.clip.gotoAndStop("解放アニメーション");
            button.unlockStageNo.show(stageNo);
        }
        ++stageNo;
    }
}

bool StageButtonSet::stageReleaseAnimation() {
    bool ended = isOnLastFrame();
    // Runs through all buttons even when the end is already ruled out, as each needs its
    // visibility set.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        MovieClip& button = buttons_[i].clip;
        button.visible = currentFrame() >= BUTTON_REVEAL_FRAMES.at(i);
        ended = ended && !button.clip("animeObj").isPlaying();
    }
    return ended;
}

} // namespace tobuna

/*
 * Keeps what is due apart from what is open. findDue() and announceChallenge() only set fields;
 * openDue() takes each field and resets it in the same step, so one finding opens one pop-up. The
 * review prompt and the challenge news are then stepped by play_loop(), while a celebration is a
 * clip in the screen that plays by itself until its close button removes it.
 */
#include "menu/MenuNotices.h"

#include "core/sound/SoundTable.h"
#include "root/FullScreenClip.h"
#include "root/Main.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

constexpr int CELEBRATION_START_FRAME = 2;

} // namespace

MenuNotices::MenuNotices(Main& main, StageProgress& progress, Sprite& screen, const QString& layer)
    : main_(main), progress_(progress), screen_(screen), layer_(screen.child(layer)),
      challengeRelPop_(screen, "ChallengeRelPop", layer),
      isReviewChecked_(main.so.data.get(keys::review) == 1) {}

void MenuNotices::play_loop() {
    challengeRelPop_.play_loop();
    if (reviewPop_) {
        reviewPop_->play_loop();
    }
}

void MenuNotices::findDue() {
    // Marks the rule as asked and tells whether it had been before. A saved value of 1 sets the
    // mark in the constructor, so the rule is then skipped from the first call on.
    if (!std::exchange(isReviewChecked_, true)) {
        reviewPopFlg_ = main_.reviewCheck();
    }
    celebration_ = progress_.takeCelebration();
}

void MenuNotices::openDue() {
    using enum StageProgress::Celebration;
    if (std::exchange(reviewPopFlg_, false)) {
        reviewPop_ = std::make_shared<ReviewPop>();
        screen_.addChildBelow(reviewPop_, layer_);
        reviewPop_->startShowPop();
    }
    if (std::exchange(challengeRelPopFlg_, false)) {
        dispChallengeRelPop();
    }
    // At most one celebration opens, as the field holds a single value.
    if (const auto due = std::exchange(celebration_, None); due == AllClearComp) {
        dispAllClearCompPop();
    } else if (due == AllClear) {
        dispAllClearPop();
    }
}

void MenuNotices::dispChallengeRelPop() {
    challengeRelPop_.show({{"failObj.closeButton", [this] { challengeRelPop_.close(); }}});
}

void MenuNotices::dispAllClearCompPop() {
    celebrate("AllClearCompPop");
}

void MenuNotices::dispAllClearPop() {
    const MovieClip& pop = celebrate("AllClearPop");
    // Splits the percentage over two text fields: 47 gives 4 and 7, 5 gives 0 and 5, and 100 puts
    // 10 into the tens field.
    const auto [tens, ones] = std::div(progress_.secretPercent(), 10);
    pop.child<TextField>("secCompPer.secretPerText_10").setText(QString::number(tens));
    pop.child<TextField>("secCompPer.secretPerText_1").setText(QString::number(ones));
}

MovieClip& MenuNotices::celebrate(const QString& symbol) {
    const auto pop = addFullScreenClip(screen_, main_.stage.library(), symbol, layer_.name);
    main_.soundMaster.stopBGM();
    main_.myClickManager.addEventListener(pop->child("closeButton"), [this, &shown = *pop] {
        main_.soundMaster.playBGM(MAIN_MUSIC.name);
        shown.removeFromParent();
    });
    pop->gotoAndPlay(CELEBRATION_START_FRAME);
    return *pop;
}

} // namespace tobuna

/*
 * Leads a request for a hint through pop-up and video to its reward. Buttons and stage events only
 * set flags, which requestCtrl() clears as it acts on them. Both kinds of hint share startHelpAD()
 * and playEndHint(), which tells them apart by the pop-up that is open. Letters to be revealed go
 * into the reveal queue first, and the queue starts when the pop-up reports back.
 */
#include "play/stage/StageHints.h"

#include "root/Main.h"

#include <utility>

namespace tobuna {

StageHints::StageHints(MovieClip& scene, PlayProgress& progress, SampleRow& samples,
                       SecretWindow& secretWindow)
    : main_(Main::getInstance()), progress_(progress), samples_(samples), secretWindow_(secretWindow),
      helpPop_(scene.install<HelpPop>("helpPop")), secretHintPop_(scene, "SecretHintPop", "layerDummy6"),
      adFailPop_(scene, "ADFailPop", "layerDummy4") {
    // Letters already earned are kept shown from the start, without going through the reveal
    // queue.
    if (progress_.isHintTaken()) {
        samples_.keepLettersShown();
    }
}

void StageHints::start() {
    Stage& stage = main_.stage;
    helpEvents_.push_back(
        stage.addEventListener(HelpPop::HELP_AD_EVENT_NAME, [this] { startHelpADFlg_ = true; }));
    helpEvents_.push_back(
        stage.addEventListener(HelpPop::HELP_CLOSE_EVENT_NAME, [this] { reveal_.start(); }));
}

void StageHints::stop() {
    helpEvents_.clear();
    video_.reset();
}

void StageHints::play_loop() {
    helpPop_.play_loop();
    adFailPop_.play_loop();
    if (secretHintPop_.play_loop()) {
        reveal_.start();
    }
}

void StageHints::requestCtrl() {
    if (std::exchange(hintPopFlg_, false)) {
        helpPop_.setHint1Enable(!progress_.isHintTaken());
        helpPop_.startShowPop();
    }
    if (std::exchange(startHelpADFlg_, false)) {
        startHelpAD();
    }
    if (std::exchange(secHintPopFlg_, false)) {
        secretHintPop_.show({{"uiObj.closeButton", [this] { secretHintPop_.close(); }},
                             {"uiObj.hintButton", [this] { startHelpADFlg_ = true; }}});
    }
}

void StageHints::dismiss() {
    hintPopFlg_ = secHintPopFlg_ = startHelpADFlg_ = false;
    if (helpPop_.visible) {
        helpPop_.startClosePop();
    }
    secretHintPop_.close();
    adFailPop_.close();
}

void StageHints::startHelpAD() {
    VideoRewardsPlus& videos = main_.videoRewards;
    if (!videos.isAdAvailable()) {
        adFailPop_.show({{"failObj.closeButton", [this] { adFailPop_.close(); }}});
    } else if (Subscription video = videos.playAd(std::bind_front(&StageHints::playEndHint, this));
               video.active()) {
        // An inactive subscription leaves video_ as it was. An active one is held here, so that
        // stop() can give up the wait by resetting it.
        video_ = std::move(video);
    }
}

void StageHints::playEndHint(bool playComp) {
    // A video that was not completed earns nothing and leaves the pop-up as it is.
    if (!playComp) {
        return;
    }
    // The secret's pop-up stays open during its video, so its visibility shows whose reward this
    // is. The help pop-up's pressed hint counts only when the secret's pop-up is not open.
    if (secretHintPop_.isVisible()) {
        revealSecret();
        return;
    }
    if (helpPop_.getPressedHintNo() == HelpPop::SWAP_HINT) {
        onSwapEarned.notify();
    } else {
        revealNames();
    }
    helpPop_.startClosePop();
}

void StageHints::revealSecret() {
    LetterPlate& plate = secretWindow_.sample().plate();
    plate.showLetters();
    // The plate must be in the queue before the pop-up closes, because play_loop() starts the
    // reveal on that pop-up's signal.
    reveal_.cover({&plate});
    secretHintPop_.close();
    secretWindow_.hideHintButton();
}

void StageHints::revealNames() {
    samples_.keepLettersShown();
    reveal_.cover(samples_.plates());
    progress_.saveHint();
}

} // namespace tobuna

#pragma once

#include "play/stage/HelpPop.h"
#include "play/stage/PlayProgress.h"
#include "play/stage/RevealQueue.h"
#include "play/stage/SampleRow.h"
#include "play/stage/SecretWindow.h"
#include "root/SmallPop.h"

namespace tobuna {

/// A stage's three hints, each paid for with a video: the names' letters, an exchange of two blocks and the
/// secret's letters. It owns the pop-ups that offer them and the one that says that there is no video.
class StageHints {
public:
    StageHints(MovieClip& scene, PlayProgress& progress, SampleRow& samples, SecretWindow& secretWindow);

    /// Listens to the help pop-up, until stop(), which also gives up waiting for a video.
    void start();
    void stop();

    /// The two buttons of the scene. Their pop-ups open in the next frame.
    void askForHelp() { hintPopFlg_ = true; }
    void askForSecretHint() { secHintPopFlg_ = true; }

    /// The steps of a frame, in this order. The second may start a video, which suspends the app.
    void play_loop();
    void requestCtrl();
    void hintAnime() { reveal_.hintAnime(); }

    /// Closes what is open and forgets what was asked for: a cleared stage has no use for a hint.
    void dismiss();

    /// The exchange has been earned.
    Signal<> onSwapEarned;

private:
    void startHelpAD();
    void playEndHint(bool playComp);
    void revealSecret();
    void revealNames();

    Main& main_;
    PlayProgress& progress_;
    SampleRow& samples_;
    SecretWindow& secretWindow_;
    HelpPop& helpPop_;
    SmallPop secretHintPop_;
    SmallPop adFailPop_;
    RevealQueue reveal_;

    bool hintPopFlg_ = false;
    bool secHintPopFlg_ = false;
    bool startHelpADFlg_ = false;
    std::vector<Subscription> helpEvents_;
    Subscription video_;
};

} // namespace tobuna

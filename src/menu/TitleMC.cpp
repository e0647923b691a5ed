/*
 * Lays out the title screen from the save and answers its buttons. The layout is done at
 * construction and again in _start, which also registers the buttons; the challenge button shows
 * and answers only once the challenge has been released. Handlers differ in when they act: the
 * start button only sets a flag, while challenge, share and policy act at once. The friend pop-up
 * is opened and stepped by play_loop.
 */
#include "menu/TitleMC.h"

#include "core/Utility.h"
#include "root/Main.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

constexpr double START_Y_ALONE = 840.3;
constexpr double START_Y_ABOVE_CHALLENGE = 750.3;

struct BestScoreLayout {
    double x;
    double letterSpacing;
};

// Up to 99 the digits are spaced by 5 and the field sits at 4.95; from 100 on the extra spacing
// goes and the field moves left to 1.45.
constexpr int LARGEST_SHORT_SCORE = 99;
constexpr BestScoreLayout SHORT_SCORE_LAYOUT{4.95, 5};
constexpr BestScoreLayout LONG_SCORE_LAYOUT{1.45, 0};

} // namespace

TitleMC::TitleMC(Main& main)
    : MovieClip(main.stage.library(), "TitleMC"), main_(main), lineFriendPop_(*this) {
    // Saves only if the key was missing and has just been made.
    if (main_.so.data.create(keys::challengeScores)) {
        main_.so.flush();
    }
    showBestScore();
    // Now, so that no button jumps when the curtain has opened.
    layOutButtons();
}

void TitleMC::showBestScore() {
    const int best = main_.so.data.get(keys::challengeScores, 0);
    const BestScoreLayout layout = best > LARGEST_SHORT_SCORE ? LONG_SCORE_LAYOUT : SHORT_SCORE_LAYOUT;
    auto& field = child<TextField>("challengeButton.maxNumText");
    field.setText(QString::number(best));
    field.setLetterSpacing(layout.letterSpacing);
    field.x = layout.x;
}

void TitleMC::layOutButtons() {
    const bool released = main_.so.data.get(keys::challengeReleased);
    child("startButton").y = released ? START_Y_ABOVE_CHALLENGE : START_Y_ALONE;
    child("challengeButton").visible = released;
    // The mark appears with the release and goes once isChallengeExp is set.
    child("newMark").visible = released && !main_.so.data.get(keys::isChallengeExp);
}

void TitleMC::_start() {
    MyClickManager& clicks = main_.myClickManager;
    clicks.addEventListener(child("startButton"), [this] { onStartButton(); });
    clicks.addEventListener(child("lineButton"), [this] { onLineButton(); });
    clicks.addEventListener(child("policyButton"), [this] { onPolicyButton(); });
    clicks.addEventListener(child("shareButton"), [this] { onShareButton(); });
    setChallengeStat();
    clip("logo").play();
}

void TitleMC::setChallengeStat() {
    layOutButtons();
    // Relies on layOutButtons having just set the visibility, so a locked challenge gets no
    // listener.
    if (Sprite& button = child("challengeButton"); button.visible) {
        main_.myClickManager.addEventListener(button, [this] { onChallengeButton(); });
    }
}

void TitleMC::play_loop() {
    // Clearing the flag as it is read opens the pop-up once per request.
    if (std::exchange(dispLinePopFlg_, false)) {
        lineFriendPop_.open();
    }
    lineFriendPop_.play_loop();
}

void TitleMC::onStartButton() {
    toStageSelectFlg_ = true;
    main_.soundMaster.playSE("SE_Btn_On");
}

void TitleMC::onChallengeButton() {
    // The change stops every effect, so the sound comes after it.
    main_.toSceneWithImage(SceneId::ChallengeScene);
    main_.soundMaster.playSE("SE_Btn_On");
}

void TitleMC::onShareButton() {
    main_.myShare.shareStrImage(Utility::getShareText(main_.settings),
                                library().picture("ShareTest")->toImage(1));
}

void TitleMC::onPolicyButton() {
    MyUtil::webOpen(main_.platform.device, main_.settings.web_domain, "/app_p/privacy.html");
}

} // namespace tobuna

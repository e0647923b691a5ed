/*
 * Shows the result of a challenge game and leads on to a retry, the title or the top ten. Both
 * scores must be set before startShowPop(), because the record mark is decided there by comparing
 * them. finishShowPop() brings in the ad, the buttons and the moving carousel, which stands still
 * again from startClosePop() on. While the top ten is open, the ad slot is stopped.
 */
#include "challenge/FinishPop.h"

#include "root/Main.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

constexpr auto CHALLENGE_SHARE_PICTURE = "shareImage";
constexpr double FINISH_FALLBACK_TOP = 550;
constexpr double FINISH_PREVIEW_TOP = 400;

} // namespace

FinishPop::FinishPop()
    : ResultPop("FinishPop", FIN_POP_CLOSE_EVENT_NAME), carousel_(carouselSlots(), main.bitmapDataMaster),
      shareAnswered_(sharePop.onAnswer.connect([this] { adSlot.start(); })),
      lineAnswered_(lineFriendPop.onAnswer.connect([this] { adSlot.start(); })) {}

// Runs while the members are still being built, so it may rely only on the base class, which
// supplies slot().
std::vector<MovieClip*> FinishPop::carouselSlots() const {
    std::vector<MovieClip*> slots(AnimalCarousel::SLOTS);
    for (int index = 0; index < AnimalCarousel::SLOTS; ++index) {
        slots[index] = &slot(index);
    }
    return slots;
}

void FinishPop::setScoreText(int score) {
    score_ = score;
    child<TextField>("scoreDisplay.scoreText").setText(QString::number(score));
}

void FinishPop::setBestScoreText(int score) {
    bestScore_ = score;
    child<TextField>("scoreDisplay.bestScoreText").setText(QString::number(score));
}

void FinishPop::startShowPop() {
    ResultPop::startShowPop();
    // A record needs a score above the old best: 12 against 12 leaves the mark hidden, 13 shows
    // it.
    child("newRecAnime").visible = isNewRecord();
}

void FinishPop::play_loop() {
    if (isOnLabel("newRecSE") && isNewRecord()) {
        main.soundMaster.playSE("NewRecSound");
    }
    ResultPop::play_loop();
    if (isAnimeCol_) {
        carousel_.animeCol();
    }
    hideClosedPops();
}

void FinishPop::finishShowPop() {
    ResultPop::finishShowPop();
    // The picture must exist, since its height is read at once.
    const PicturePtr fallback = main.bitmapDataMaster.getBmp(CHALLENGE_SHARE_PICTURE);
    adSlot.showAD(fallback, FINISH_FALLBACK_TOP, fallback->height());
    addButton("uiset.toTitleButton", [this] { onToTitleButton(); });
    addButton("scoreDisplay.listButton", [this] { onListButton(); });
    isAnimeCol_ = true;
}

void FinishPop::startClosePop() {
    ResultPop::startClosePop();
    isAnimeCol_ = false;
}

ShareContent FinishPop::shareContent() const {
    const QString result = QString("チャレンジモード スコア：%1匹").arg(score_);
    const QString record = "ベストスコア更新!";
    // Without a record both texts end in an exclamation mark after the score. With one, the
    // preview puts the record on a second line, while the message keeps it on the same line after
    // a space.
    return {.picture = main.bitmapDataMaster.getBmp(CHALLENGE_SHARE_PICTURE),
            .previewTop = FINISH_PREVIEW_TOP,
            .previewMessage = result + (isNewRecord() ? "!\n" + record : "!"),
            .message = result + (isNewRecord() ? ' ' + record : "!")};
}

void FinishPop::onRetryButton() {
    retryFlg = true;
    startClosePop();
    main.toSceneWithImage(SceneId::ChallengeScene);
}

void FinishPop::onToTitleButton() {
    toTitleFlg_ = true;
    startClosePop();
    main.toSceneWithImage(SceneId::TitleScene);
}

void FinishPop::onListButton() {
    // Built on the first press and then kept, so later presses show the scores as they were read
    // at that time.
    if (!scoreRankPop_) {
        scoreRankPop_ =
            std::make_shared<ScoreRankingPop>(library(), main.so.data.get(keys::challengeScores), score_);
        scoreRankPop_->y = -FULL_SCREEN_Y;
        addChildBelow(scoreRankPop_, child("layerDummy1"));
        // Registered only once, and after the list has become a child, because the path leads
        // through it.
        addButton("ScoreRankingPop.closeButton", [this] { onCloseRankPop(); });
    }
    scoreRankPop_->open();
    adSlot.stop();
}

void FinishPop::onCloseRankPop() {
    scoreRankPop_->close();
    if (main.adManager.sinsaCheck()) {
        adSlot.start();
    }
}

} // namespace tobuna

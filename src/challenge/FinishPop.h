#pragma once

#include "challenge/AnimalCarousel.h"
#include "challenge/ScoreRankingPop.h"
#include "root/ResultPop.h"

namespace tobuna {

/// Ends a challenge: the score beside the best one before it, a mark for a new record, the animals caught,
/// the ad or the share picture, and the top ten behind a button. The scene calls the three setters and then
/// startShowPop(); the buttons change the scene themselves. It saves nothing.
class FinishPop final : public ResultPop {
public:
    static constexpr auto FIN_POP_CLOSE_EVENT_NAME = "FIN_POP_CLOSE_EVENT";

    FinishPop();

    void setScoreText(int score);
    /// The best score as it stood before this game.
    void setBestScoreText(int score);
    /// The names in the order caught.
    void setSamples(const QStringList& names) { carousel_.setNames(names); }

    void play_loop() override;
    void startShowPop() override;
    void finishShowPop() override;
    void startClosePop() override;

    bool GetToTitleFlg() const { return toTitleFlg_; }

private:
    std::vector<MovieClip*> carouselSlots() const;
    bool isNewRecord() const { return score_ > bestScore_; }
    ShareContent shareContent() const override;
    void onRetryButton() override;
    void onToTitleButton();
    void onListButton();
    void onCloseRankPop();

    AnimalCarousel carousel_;
    std::shared_ptr<ScoreRankingPop> scoreRankPop_;
    int score_ = 0;
    int bestScore_ = 0;
    bool isAnimeCol_ = false;
    bool toTitleFlg_ = false;
    Subscription shareAnswered_;
    Subscription lineAnswered_;
};

} // namespace tobuna

#pragma once

#include "core/MyClickManager.h"
#include "root/BasePop.h"

namespace tobuna {

/// Asks how the game is liked. The answer "good" leads to the offer of a store review, the others straight to
/// the thanks. Once it has thanked or closed it is saved as done, and never comes again.
class ReviewPop final : public BasePop {
public:
    static constexpr const char* REVIEW_CLOSE_EVENT_NAME = "REVIEW_CLOSE_EVENT";

    ReviewPop() : BasePop("ReviewPop"), popObj_(clip("popObj")) {}

    void play_loop() override;
    void startShowPop() override;
    void finishShowPop() override;
    void startClosePop() override;
    void finishClosePop() override;

private:
    enum class Page { Lead, Thanks };

    void wire(const QString& button, MyClickManager::ClickHandler onClick);
    void requestPage(Page page);
    void showPage(Page page);
    void onReviewButton();
    void onCloseButton();
    void saveAsDone();

    MovieClip& popObj_;
    /// The page that the next step turns to.
    std::optional<Page> nextPage_;
};

} // namespace tobuna

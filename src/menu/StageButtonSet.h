#pragma once

#include "core/MyClickManager.h"
#include "menu/StageProgress.h"
#include "root/DigitDisplay.h"

namespace tobuna {

/// The tray of one page: its four stage buttons, each in the look of its stage's status, or the cover that
/// says which stages open the page.
class StageButtonSet final : public MovieClip {
public:
    /// `onStageSelectButton` gets the taps; a button's key in the registry is its stage number.
    StageButtonSet(Library& library, MyClickManager& clicks, const StageProgress& progress,
                   const PointerHandler& onStageSelectButton);

    /// Shows the page at rest, locked or released.
    void showPage(int pageNo);

    /// Starts the unlock animation of a page that has just been released.
    void startUnlock(int pageNo);
    /// One frame of that animation; true once it has ended.
    bool stageReleaseAnimation();

private:
    struct Button {
        MovieClip& clip;
        DigitDisplay stageNo;
        DigitDisplay unlockStageNo;
    };

    void showCover(int pageNo);
    void showStage(const Button& button, int stageNo);

    MyClickManager& clicks_;
    const StageProgress& progress_;
    std::vector<Button> buttons_;
};

} // namespace tobuna

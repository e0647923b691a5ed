#pragma once

#include "menu/CollectionField.h"
#include "menu/StageButtonSet.h"
#include "runtime/display/Bitmap.h"

#include <array>

namespace tobuna {

/// The three pages of the stage select that exist at a time: the current one between its two neighbours, each
/// with its scenery, its collection field and its tray of buttons. A page is released when it is built as the
/// current one with the screen in full view, and its tray then plays the unlock animation.
class PageSets final : public Sprite {
public:
    PageSets(Main& main, StageProgress& progress, CollectionField& collection,
             const PointerHandler& onStageSelectButton);

    /// Builds all three around the saved current page, which ends a running unlock animation.
    void initStageSelectButtons(bool fullyShown);
    /// The last build found a page to release, and left it for when the screen is fully shown.
    bool isReleasePending() const { return resetStageSelFlg_; }

    /// The cover of the current page is on its way out.
    bool isCoverOpening() const { return sets_[CENTRE].buttons->isPlaying(); }
    /// One frame of the unlock animation, if one runs. Gives its page in the frame in which it ends.
    std::optional<int> stageReleaseAnimation();

    Sprite& centreField() const { return *sets_[CENTRE].field; }

private:
    static constexpr std::size_t CENTRE = 1;

    struct Set {
        std::shared_ptr<Bitmap> scenery;
        std::shared_ptr<StageButtonSet> buttons;
        std::shared_ptr<Sprite> field;
    };

    Library& library_;
    StageProgress& progress_;
    CollectionField& collection_;
    std::array<Set, 3> sets_;
    /// The page whose unlock animation is running.
    std::optional<int> unlocking_;
    bool resetStageSelFlg_ = false;
};

} // namespace tobuna

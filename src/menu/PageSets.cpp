/*
 * Keeps the current page and its two neighbours side by side and refills the same three sets on
 * each build. A build also decides on a release: it starts the unlock in the middle tray, or notes
 * it as pending if the screen is not yet in full view. The caller then steps the animation once a
 * frame until its page number comes back.
 */
#include "menu/PageSets.h"

#include "root/Main.h"

namespace tobuna {
namespace {

constexpr double FIELD_Y = -57.8;

} // namespace

PageSets::PageSets(Main& main, StageProgress& progress, CollectionField& collection,
                   const PointerHandler& onStageSelectButton)
    : library_(main.stage.library()), progress_(progress), collection_(collection) {
    name = "pages";
    constexpr std::array NAMES{"left", "centre", "right"};
    for (std::size_t pagePos = 0; pagePos < sets_.size(); ++pagePos) {
        const auto selector = emplaceChild<Sprite>();
        selector->name = NAMES.at(pagePos);
        // The offsets are -640, 0 and 640, so the middle set lies at the origin.
        selector->x = (static_cast<double>(pagePos) - CENTRE) * PAGE_WIDTH;
        Set& set = sets_.at(pagePos);
        set.scenery = selector->emplaceChild<Bitmap>();
        set.field = selector->emplaceChild<Sprite>();
        set.field->name = "field";
        set.scenery->y = set.field->y = FIELD_Y;
        set.buttons = selector->emplaceChild<StageButtonSet>(library_, main.myClickManager, progress_,
                                                             onStageSelectButton);
    }
}

void PageSets::initStageSelectButtons(bool fullyShown) {
    const int curPageNo = progress_.curPageNo();
    const std::array pageNos{pageBeside(curPageNo, PageTurn::Previous), curPageNo,
                             pageBeside(curPageNo, PageTurn::Next)};
    for (std::size_t pagePos = 0; pagePos < sets_.size(); ++pagePos) {
        const Set& set = sets_.at(pagePos);
        const int pageNo = pageNos.at(pagePos);
        set.scenery->picture = library_.picture(QString("FieldScenery%1").arg(pageNo + 1));
        set.buttons->showPage(pageNo);
        collection_.fill(*set.field, pageNo);
    }
    collection_.keepOnly(pageNos);

    const bool due = progress_.canRelease(curPageNo);
    resetStageSelFlg_ = due && !fullyShown;
    unlocking_.reset();
    if (due && fullyShown) {
        // Must precede startUnlock, which picks the buttons to animate by the status that the
        // release writes.
        progress_.release(curPageNo);
        sets_[CENTRE].buttons->startUnlock(curPageNo);
        unlocking_ = curPageNo;
    }
}

std::optional<int> PageSets::stageReleaseAnimation() {
    if (!unlocking_ || !sets_[CENTRE].buttons->stageReleaseAnimation()) {
        return std::nullopt;
    }
    // The page now counts as released, so this puts its buttons into their resting look.
    sets_[CENTRE].buttons->showPage(*unlocking_);
    return std::exchange(unlocking_, std::nullopt);
}

} // namespace tobuna

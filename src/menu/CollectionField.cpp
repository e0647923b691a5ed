/*
 * Fills a page's container with its figures and secrets, and steps the entries of one stage.
 * Figures are made by the first fill() that needs their stage and are then shared with
 * selHoleObjs_, so emptying a container does not destroy them. Secrets are made anew by each
 * fill(). The number in clearStageNo_ decides which figures get an entry when they are made, and
 * which ones play_loop() steps until all have finished.
 */
#include "menu/CollectionField.h"

#include "root/Main.h"

namespace tobuna {
namespace {

constexpr int ENTRY_GAP_FRAMES = 5;
constexpr int SECRET_REVEAL_FRAME = 2;
/// The stage files' positions lie this much lower than the field's own.
constexpr double STAGE_FILE_Y_SHIFT = 100;

QPointF pointInField(PositionData position) {
    return {position.x, position.y - STAGE_FILE_Y_SHIFT};
}

/// False for no word, and for one that a stage file names but nobody has drawn: the field goes without it.
bool isDrawnWord(const QString& word) {
    return !WordTable::stemOf(word).isEmpty();
}

} // namespace

CollectionField::CollectionField(Main& main, const StageProgress& progress)
    : main_(main), progress_(progress), clearStageNo_(main.pro.getNewClearStageNo()) {
    // The initializer above has to read the number before this wipes it.
    main_.pro.setNewClearStageNo(Pro::NO_STAGE);
}

void CollectionField::fill(Sprite& container, int pageNo) {
    container.removeChildren();
    for (int stageNo = firstStageOf(pageNo); stageNo <= lastStageOf(pageNo); ++stageNo) {
        if (!selHoleObjs_.contains(stageNo)) {
            selHoleObjs_.emplace(stageNo, makeFigures(stageNo));
        }
        addSecret(container, stageNo);
        moveFigures(stageNo, container);
    }
}

CollectionField::Figures CollectionField::makeFigures(int stageNo) {
    const int settled = progress_.isCleared(stageNo) ? CollectionAnime::DONE : CollectionAnime::HOLE;
    Figures figures;
    for (const NameItemData& item : main_.pro.getStageData(stageNo).getItemList()) {
        if (!isDrawnWord(item.getNameData())) {
            continue;
        }
        // The wait counts the figures made so far, not the names, so a skipped name leaves no gap:
        // the first three figures wait 0, 5 and 10 frames.
        const int wait =
            stageNo == clearStageNo_ ? static_cast<int>(figures.size()) * ENTRY_GAP_FRAMES : settled;
        // Refers to the figure itself and not to its slot in the vector, so it stays good for the
        // listener when the vector grows.
        CollectionAnime& figure =
            *figures.emplace_back(std::make_shared<CollectionAnime>(main_, item.getNameData(), wait));
        figure.setPosition(pointInField(item.getColPosi()));
        figure.scaleX = item.getColDispDir() == NameItemData::DISP_DIR_MIRRORED ? -1 : 1;
        main_.myClickManager.addEventListener(figure, [&figure] { figure.setPressedAnime(); });
        main_.myClickManager.setDownMeido(figure, 0);
    }
    return figures;
}

void CollectionField::addSecret(Sprite& container, int stageNo) {
    const StageItemData& stage = main_.pro.getStageData(stageNo);
    if (!isDrawnWord(stage.getSecretName())) {
        return;
    }
    const auto secret = container.emplaceChild<MovieClip>(
        main_.stage.library(), "ColAnime_" + WordTable::stemOf(stage.getSecretName()));
    secret->setPosition(pointInField(stage.getSecretPos()));
    secret->inputEnabled = false;
    if (stage.getSecretName() == main_.pro.getLastGetSecretName()) {
        secret->gotoAndPlay(SECRET_REVEAL_FRAME);
        // Uses the name up, so the reveal plays once. A later fill() gets to the next branch,
        // which shows a found secret at its end.
        main_.pro.setLastGetSecretName({});
    } else if (progress_.isSecretFound(stageNo)) {
        secret->skipToEnd();
    }
}

void CollectionField::keepOnly(std::span<const int> pageNos) {
    std::erase_if(selHoleObjs_, [&](const auto& slot) {
        return std::ranges::find(pageNos, pageOfStage(slot.first)) == pageNos.end();
    });
}

bool CollectionField::play_loop() {
    const auto entering = selHoleObjs_.find(clearStageNo_);
    // Also the case while the stage's page is not built. The number is kept, so the entry runs
    // from its beginning once fill() has made the figures.
    if (entering == selHoleObjs_.end()) {
        return false;
    }
    // Steps every figure before asking any of them, because all_of stops at the first that is
    // unfinished, and those behind it would stand still. A stage without figures counts as
    // finished at once.
    std::ranges::for_each(entering->second, &CollectionAnime::play_loop);
    if (!std::ranges::all_of(entering->second, &CollectionAnime::IsNewAnimeFin)) {
        return true;
    }
    clearStageNo_ = Pro::NO_STAGE;
    return false;
}

void CollectionField::moveFigures(int stageNo, Sprite& container) {
    if (const auto slot = selHoleObjs_.find(stageNo); slot != selHoleObjs_.end()) {
        for (const auto& figure : slot->second) {
            container.addChild(figure);
        }
    }
}

} // namespace tobuna

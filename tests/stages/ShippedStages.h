/*
 * Runs the real loading chain anew for each test: the constructor registers all stage files, then
 * completes the load, and the helpers read the result by stage number, counted from 1.
 */
#pragma once

#include "data_type/Pro.h"
#include "play/board/LetterGrid.h"
#include "play/board/StageRules.h"
#include "support/FakeFiles.h"

namespace tobuna::test {

/// The 52 shipped stages, loaded as the game loads them.
class ShippedStages : public testing::Test {
protected:
    static constexpr int STAGES = Pro::STAGE_DATA_NUM;
    static constexpr int STAGES_PER_PAGE = 4;

    ShippedStages() {
        for (int no = 1; no <= STAGES; ++no) {
            texts_.addFile(Pro::stageFileName(no));
        }
        pro_.onCompleteLoader();
    }

    const StageItemData& stage(int no) const { return pro_.getStageData(no); }
    LetterGrid board(int no) const { return LetterGrid(stage(no).getPlacement().value()); }
    StageRules rules(int no) const { return StageRules::of(stage(no).getTroutType(), no); }

    // Each member is built from the one before, so this order must stay.
    FakeFiles files_;
    TextManager texts_{files_};
    Pro pro_{texts_};
};

} // namespace tobuna::test

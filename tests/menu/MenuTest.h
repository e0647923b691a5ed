#pragma once

#include "harness/MenuDriver.h"
#include "menu/TitleScene.h"
#include "runtime/display/TextField.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace tobuna::test {

/// The whole game, with a player for its menus.
class MenuTest : public testing::Test, protected Harness {
protected:
    QString textAt(const QString& path) { return shown<TextField>(path).text(); }

    /// What a "DigitDisplay" clip reads.
    static int numberOn(const MovieClip& display) {
        const MovieClip& tens = display.clip("count_10");
        return (tens.visible ? tens.currentFrame() * 10 : 0) + display.clip("count_1").currentFrame() % 10;
    }

    /// What a restart would find, read from the file while the game runs.
    SavedData onDisk() {
        return MySqlLite(files, device.info(), settings.appPrefix, [](const StoreError&) { FAIL(); }).data;
    }

    /// Opens the stage select on the last of these cleared stages, with the page after them still locked.
    void startBeforeRelease(int clearedStages) {
        saveProgress(clearedStages - 1);
        editSave([&](SavedData& data) {
            data.set(keys::stageStatuses, clearedStages - 1, Pro::STAGE_STATUS_CLEARED_1);
        });
        start();
        menu.openStageSelect();
    }

    /// Builds the scene anew on its stage-select side, as the way back from a stage does.
    void comeBackFromPlay() {
        main().setToStageSelectFlg(true);
        goTo(SceneId::TitleScene);
    }

    MenuDriver menu{*this};
};

} // namespace tobuna::test

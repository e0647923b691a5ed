#pragma once

#include "root/BaseScene.h"

namespace tobuna {

class StageSelectMC;
class TitleMC;

/// The first scene of a run and the end of every way back. It holds the title screen, on its first frame, and
/// the stage select, on its last, and slides between the two without a scene change. Neither screen is
/// stepped during a slide.
class TitleScene final : public BaseScene {
public:
    TitleScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;

private:
    void stepScreens();
    void stepBack();

    TitleMC& titleMC_;
    StageSelectMC& stageSelectMC_;
    /// The timeline is stepping back to the title.
    bool backTitleFlg_ = false;
};

} // namespace tobuna

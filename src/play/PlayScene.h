#pragma once

#include "play/BoardScene.h"
#include "play/board/BlockBoard.h"
#include "play/stage/MovesPanel.h"
#include "play/stage/NameStrips.h"
#include "play/stage/SecretDiscovery.h"
#include "play/stage/StageHints.h"
#include "play/stage/SwapMode.h"

namespace tobuna {

class StageClearPop;

/// The scene in which the model's current stage is played, from its first slide to the clear pop-up. It
/// conducts the board and the parts around it. Buttons only set flags, and the next frame step acts on them.
class PlayScene final : public BoardScene {
public:
    PlayScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;

    const BlockBoard& board() const { return board_; }

private:
    BlockBoard::Parameters loadStageData();
    void connectParts();
    void onNameMarked(const WordRun& run);

    void wireButtons();
    bool takesHintButtons() const;

    void dispToSelectPop();
    void leaveForStageSelect();
    void swapCtrl();
    void secretFindAnime();
    void stateCtrl();
    void startClear();
    PicturePtr takeClearPicture();
    void showClearPop();

    const StageItemData& stageData_;
    StageRules rules_;
    PlayProgress progress_;
    BlockBoard board_;
    NameStrips strips_;
    SampleRow samples_;
    SecretWindow secretWindow_;
    MovesPanel moves_;
    StageHints hints_;
    StageClearPop& stageClearPop_;
    SmallPop toSelectPop_;
    std::optional<SwapMode> swap_;
    std::optional<SecretDiscovery> discovery_;
    std::shared_ptr<MovieClip> clearAnimeObj_;
    std::vector<Subscription> reports_;

    bool backStageSelectPrsFlg_ = false;
    bool backStageSelectFlg_ = false;
    bool swapEarned_ = false;
};

} // namespace tobuna

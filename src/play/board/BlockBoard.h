#pragma once

#include "core/MyClickManager.h"
#include "core/sound/SoundMaster.h"
#include "platform/Random.h"
#include "play/board/BlockGrid.h"
#include "play/board/Cells.h"
#include "play/board/Recognition.h"
#include "play/board/SwipeReader.h"

namespace tobuna {

/// The sliding board of a stage and of the challenge. A swipe slides one block one cell, and the board is
/// read for names when the slide starts and when it lands. The host calls touchCtrl(), blockCtrl() and
/// soundCtrl() once a frame, in this order, and shows what the board reports.
class BlockBoard {
public:
    static constexpr int BLOCK_MOVE_MOTION_CNT = 4;

    struct Parameters {
        WordRules rules;
        BlockFactory blockFactory;
        /// Whether the host takes a press just now.
        std::function<bool()> pressGate;
        bool moveCountFlg = false;
        /// The most swaps of a shuffle; with none it goes on until nothing reads.
        std::optional<int> shuffleCap;
    };

    /// Builds the blocks and reads nothing yet. The scene has the children "blockField", a BlockField clip
    /// already in its place, "touchArea", which is laid over it, and the marker "layerDummy2".
    BlockBoard(MovieClip& scene, const LetterGrid& start, Parameters parameters, const Clock& clock,
               SoundMaster& soundMaster);

    /// A slide has landed and is counted; the check follows.
    Signal<> onSlideEnd;
    /// A check has run; what it read follows.
    Signal<> onMarksCleared;
    /// A name or the secret is marked, or, in CATCH_ERASE_FIRST, a name has been taken off the board.
    Signal<const WordRun&> onNameMarked;
    /// Every letter block is in a name, and none slides. A board without names never gets there.
    Signal<> onAllMarked;

    /// While on, presses are followed but not judged as swipes.
    bool swapMode = false;

    /// Registers the touch area's handlers, which end with the scene's others.
    void listen(MyClickManager& clicks);

    void touchCtrl();
    void blockCtrl();
    void soundCtrl();

    /// Reads the board, leaving out a block that slides, and reports what it finds. Does nothing while
    /// secretPos() is set.
    void checkCompleteName();
    /// Exchanges random cells until nothing reads. A name that still reads at shuffleCap counts; a secret
    /// does not.
    void shuffleBlocks(Random& random);

    /// The secret word that has just been read. Checks and presses wait until finishSecret().
    const std::optional<WordRun>& secretPos() const { return secretPos_; }
    /// The secret counts as found, and the board is read again.
    void finishSecret();

    BlockGrid& blocks() { return blocks_; }
    const BlockGrid& blocks() const { return blocks_; }
    /// The empty cells, without the one that a block is sliding into.
    std::vector<PositionIndex> vacantCells() const;

    const SwipeReader& touch() const { return touch_; }
    bool isMoving() const { return slide_.has_value(); }
    int movesTotal() const { return movesTotal_; }

    /// The top-left corner of the first cell in the scene, to which cornerOf() and centerOf() add.
    QPointF origin() const { return blockField_.position(); }
    void hideMovedAnime() { movedAnime_->visible = false; }

private:
    struct Slide {
        PositionIndex from;
        MoveDir dir;
        int steps = 0;

        PositionIndex to() const { return from + stepOf(dir); }
    };

    void onDownField(const PointerEvent& event);
    void startSlide(const Swipe& swipe);
    void land();
    void showMarks(const Recognition& read);
    void displayNameObject(const WordRun& name);

    Parameters parameters_;
    const Clock& clock_;
    SoundMaster& soundMaster_;
    MovieClip& blockField_;
    Sprite& touchArea_;
    std::shared_ptr<MovieClip> movedAnime_;
    BlockGrid blocks_;
    SwipeReader touch_;

    std::optional<Swipe> swipe_;
    std::optional<Slide> slide_;
    std::optional<WordRun> secretPos_;
    bool isBlockStop_ = false;
    int movesTotal_ = 0;
};

} // namespace tobuna

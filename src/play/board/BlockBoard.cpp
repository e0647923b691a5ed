/*
 * Carries a touch from press to landing: the pointer handlers feed touch_, touchCtrl() turns it
 * into at most one swipe, and blockCtrl() starts a slide from it and moves the block on. The grid
 * keeps the block in its old cell until land() exchanges the cells, so checkCompleteName() leaves
 * that cell out meanwhile. A secret that has been read stops presses and further checks until
 * finishSecret(), though a slide under way still lands.
 */
#include "play/board/BlockBoard.h"

#include "core/MyUtil.h"

#include <algorithm>
#include <utility>

namespace tobuna {
namespace {

constexpr auto SLIDE_SOUND = "StopSE4";

/// The art of a landing points up, and the directions go round clockwise from the right.
double landingRotation(MoveDir dir) {
    constexpr int QUARTER_TURN = 90;
    // RIGHT is 1 and gives 90, DOWN 180 and LEFT 270. UP is 4 and would give 360, a full turn, so
    // it is 0.
    return dir == MoveDir::MOVE_DIR_UP ? 0 : QUARTER_TURN * static_cast<int>(dir);
}

} // namespace

// blocks_ takes the factory from parameters_, since the argument has been moved from by then.
// parameters_ must stay declared before blocks_.
BlockBoard::BlockBoard(MovieClip& scene, const LetterGrid& start, Parameters parameters, const Clock& clock,
                       SoundMaster& soundMaster)
    : parameters_(std::move(parameters)), clock_(clock), soundMaster_(soundMaster),
      blockField_(scene.clip("blockField")), touchArea_(scene.child("touchArea")),
      movedAnime_(scene.library().clip("MovedAnime")), blocks_(start, parameters_.blockFactory) {
    blockField_.gotoAndStop(QString("%1x%2").arg(start.columns()).arg(start.rows()));
    blockField_.inputEnabled = false;
    touchArea_.setSize({BLOCK_SIZE * start.columns(), BLOCK_SIZE * start.rows()});
    touchArea_.setPosition(origin());
    touchArea_.alpha = 0;
    movedAnime_->inputEnabled = false;
    movedAnime_->skipToEnd();
    scene.addChildBelow(movedAnime_, scene.child("layerDummy2"));
}

void BlockBoard::listen(MyClickManager& clicks) {
    const auto onUpField = [this](const PointerEvent&) { touch_.release(); };
    clicks.addEventListenerDownUp(touchArea_, std::bind_front(&BlockBoard::onDownField, this), onUpField);
    clicks.addEventListenerOut(touchArea_, onUpField);
    clicks.addEventListenerMove(
        touchArea_, [this](const PointerEvent& event) { touch_.move(event.position - origin()); });
}

void BlockBoard::onDownField(const PointerEvent& event) {
    if (!slide_ && !secretPos_ && parameters_.pressGate()) {
        touch_.press(event.position - origin());
    }
}

void BlockBoard::touchCtrl() {
    swipe_ = touch_.step(clock_.millis(), !swapMode);
}

void BlockBoard::blockCtrl() {
    // The swipe is taken out even while a block slides, so it is dropped and not saved up for
    // after the landing.
    if (const auto swipe = std::exchange(swipe_, std::nullopt); swipe && !slide_) {
        startSlide(*swipe);
    }
    if (!slide_) {
        return;
    }
    // A new slide takes its first step in the frame in which it starts. With 4 steps across a cell
    // of 145, the block stands 36.25, 72.5 and 108.75 along, and the fourth step lands it.
    if (++slide_->steps == BLOCK_MOVE_MOTION_CNT) {
        land();
        return;
    }
    const QPointF travelled = cornerOf(stepOf(slide_->dir)) * slide_->steps / BLOCK_MOVE_MOTION_CNT;
    blocks_.at(slide_->from)->holder->setPosition(centerOf(slide_->from) + travelled);
}

void BlockBoard::soundCtrl() {
    if (std::exchange(isBlockStop_, false)) {
        soundMaster_.stopSE(SLIDE_SOUND);
        soundMaster_.playSE(SLIDE_SOUND);
    }
}

void BlockBoard::startSlide(const Swipe& swipe) {
    const auto from = std::ranges::find_if(
        swipe.candidates, [&](PositionIndex cell) { return blocks_.isMovablesBlockPos(cell, swipe.dir); });
    if (from != swipe.candidates.end()) {
        slide_ = Slide{*from, swipe.dir};
        isBlockStop_ = true;
        checkCompleteName();
    }
}

void BlockBoard::land() {
    // slide_ is emptied and the cells are exchanged before the check below, which then reads the
    // block in its new cell and may report onAllMarked.
    const Slide slide = *std::exchange(slide_, std::nullopt);
    blocks_.exchange(slide.from, slide.to());

    movedAnime_->setPosition(origin() + centerOf(slide.to()));
    movedAnime_->rotation = landingRotation(slide.dir);
    movedAnime_->visible = true;
    movedAnime_->gotoAndPlay(1);

    touch_.noteLanding(clock_.millis());
    movesTotal_ += parameters_.moveCountFlg ? 1 : 0;
    onSlideEnd.notify();
    checkCompleteName();
}

void BlockBoard::checkCompleteName() {
    if (secretPos_) {
        return;
    }
    const auto ignorePos = slide_ ? std::optional(slide_->from) : std::nullopt;
    const Recognition read = recognise(blocks_.letters(), parameters_.rules, ignorePos);
    showMarks(read);
    if (read.allMarked && !read.names.empty() && !ignorePos) {
        onAllMarked.notify();
    }
}

void BlockBoard::showMarks(const Recognition& read) {
    blocks_.initIsCompleteName();
    secretPos_ = read.secret;
    onMarksCleared.notify();
    if (read.secret) {
        onNameMarked.notify(*read.secret);
    }
    for (const WordRun& name : read.names) {
        displayNameObject(name);
    }
}

void BlockBoard::displayNameObject(const WordRun& name) {
    for (const PositionIndex cell : name.cells()) {
        if (parameters_.rules.catchMode == CatchMode::CATCH_MARK_ALL) {
            blocks_.at(cell)->charBlock->isCompleteName = true;
        } else {
            blocks_.removeBlock(cell);
        }
    }
    onNameMarked.notify(name);
}

void BlockBoard::shuffleBlocks(Random& random) {
    const LetterGrid& grid = blocks_.letters();
    const auto drawCell = [&] { return grid.cellAt(MyUtil::xGetRandom(random, 0, grid.cellCount() - 1)); };
    Recognition read;
    int swaps = 0;
    // With a cap of 3 the third swap is the last, even if a name still reads. Without a cap the
    // comparison is always unequal, and the loop ends only when nothing reads.
    do {
        const PositionIndex first = drawCell();
        blocks_.exchange(first, drawCell());
        read = recognise(grid, parameters_.rules);
    } while ((read.secret || !read.names.empty()) && ++swaps != parameters_.shuffleCap);
    // A secret left at the cap would set secretPos_ and hold back every press. showMarks() is
    // called directly, so onAllMarked is not sent from here.
    read.secret.reset();
    showMarks(read);
}

void BlockBoard::finishSecret() {
    parameters_.rules.secCompFlg = true;
    secretPos_.reset();
    checkCompleteName();
}

std::vector<PositionIndex> BlockBoard::vacantCells() const {
    std::vector<PositionIndex> cells = blocks_.emptyPositions();
    // The grid still lists the target cell as empty until the block lands.
    if (slide_) {
        std::erase(cells, slide_->to());
    }
    return cells;
}

} // namespace tobuna

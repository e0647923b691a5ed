/*
 * Carries an exchange from the choice of blocks to the new board. dispIrekaePop() opens the layer
 * and turns the mode on, touchCtrl() lets the frames be dragged, and the confirm button calls
 * changeBlocks(), which starts the turn. changeAnimeCnt_ is 0 at rest and 1 to 19 during the turn.
 * The blocks' holders move first, and the board's own record changes only in finishExchange().
 */
#include "play/stage/SwapMode.h"

#include "play/board/Strip.h"

namespace tobuna {
namespace {

constexpr int EXCHANGE_LANDING_FRAME = 19;
/// Half a circle in twenty steps, of which the first frame takes two.
constexpr double EXCHANGE_STEP_DEGREES = 180.0 / 20;

} // namespace

SwapMode::SwapMode(MovieClip& scene, BlockBoard& board, MyClickManager& clicks)
    : blockField_(scene.child("blockField")), board_(board), clicks_(clicks),
      layer_(scene.library().clip("IrekaePop")), frames_(*layer_, board) {
    layer_->visible = false;
    scene.addChildBelow(layer_, scene.child("layerDummy5"));
}

void SwapMode::dispIrekaePop(const std::vector<WordRun>& names) {
    cover(names);
    frames_.place();
    layer_->visible = true;
    layer_->clip("uiSet").gotoAndPlay(2);
    layer_->clip("expObj").gotoAndPlay(2);
    board_.swapMode = true;
    clicks_.addEventListener(kakuteiButton(), [this] { changeBlocks(); });
}

void SwapMode::cover(const std::vector<WordRun>& names) {
    Sprite& covers = layer_->child("covers");
    // The layer is used again for each exchange, so the covers of the last one go first.
    covers.removeChildren();
    for (const WordRun& name : names) {
        // The word's length picks the picture: a name of four letters asks for "PuzzleCover4".
        const PicturePtr picture =
            layer_->library().findPicture(QString("PuzzleCover%1").arg(name.word.size()));
        covers.emplaceChild<Bitmap>(laidAlong(picture, name.dir))
            ->setPosition(board_.origin() + cornerOf(name.first));
    }
}

void SwapMode::touchCtrl() {
    if (!board_.swapMode) {
        return;
    }
    if (board_.touch().isTouched()) {
        // While the finger is down the clip is sent back to frame 2 in each step, so it plays on
        // only after the release.
        layer_->clip("uiSet").gotoAndPlay(2);
    }
    frames_.dragCtrl();
}

void SwapMode::changeBlocks() {
    const std::vector<PositionIndex>& framed = frames_.changePositions();
    // With fewer than two framed blocks there is nothing to exchange, and the press is ignored.
    if (framed.size() < cells_.size()) {
        return;
    }
    // `framed` refers to the list that hide() empties, so the cells are copied before that call.
    // With the list empty, touchCtrl() finds no frame to drag during the turn, although the mode
    // is still on.
    cells_ = {framed[0], framed[1]};
    restack("layerDummy2");
    frames_.hide();
    clicks_.removeEventListener(kakuteiButton());
    changeAnimeCnt_ = 1;
}

void SwapMode::changeBlockAnime() {
    if (changeAnimeCnt_ == EXCHANGE_LANDING_FRAME) {
        finishExchange();
    } else if (isExchanging()) {
        turnBlocks();
        ++changeAnimeCnt_;
    }
}

void SwapMode::turnBlocks() const {
    const QPointF middle = (centerOf(cells_[0]) + centerOf(cells_[1])) / 2;
    // The counter is 1 to 18 here, which gives 18 to 171 degrees; at 19 finishExchange() takes
    // over. Each position is worked out from the cell's centre, not from the last step, so
    // rounding does not add up.
    const QTransform turn = QTransform().rotate((changeAnimeCnt_ + 1) * EXCHANGE_STEP_DEGREES);
    for (const PositionIndex cell : cells_) {
        board_.blocks().at(cell)->holder->setPosition(middle + turn.map(centerOf(cell) - middle));
    }
}

void SwapMode::finishExchange() {
    restack("layerDummy1");
    board_.blocks().exchange(cells_[0], cells_[1]);
    // The counter and the mode are cleared before the board is read again, so what the reading
    // sets off finds no exchange running.
    changeAnimeCnt_ = 0;
    board_.swapMode = false;
    layer_->visible = false;
    board_.checkCompleteName();
}

void SwapMode::restack(const QString& marker) const {
    for (const PositionIndex cell : cells_) {
        blockField_.addChildBelow(board_.blocks().at(cell)->holder, blockField_.child(marker));
    }
}

} // namespace tobuna

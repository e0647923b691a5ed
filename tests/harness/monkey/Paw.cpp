/*
 * Turns rolls of the dice into touches: random taps, holds, drags and swipes, and with playWell()
 * the moves of a player who knows the way. Touches go through press() and letGo(), which keep in
 * down_ whether the finger is on the screen. watchBoard() has to run between inputs, because in a
 * stage bestSlide() only hands out the slide found there; in a challenge it asks the challenge
 * player on the spot.
 */
#include "harness/monkey/Paw.h"

#include "harness/monkey/Targets.h"
#include "play/PlayScene.h"

#include <QRegularExpression>

namespace tobuna::test {
namespace {

/// How often a good player looks up from the board, to the hint buttons.
constexpr int ASIDE_PERCENT = 6;
constexpr Millis THINKING_TIME = 400;
constexpr int ENOUGH_CATCHES = 2;

} // namespace

void Paw::tapTarget() {
    tap(someTarget());
}

void Paw::tapAnywhere() {
    tap(anywhere());
}

void Paw::hold() {
    // The finger stays down until the next press, or findWayHome(), lifts it.
    press(someTarget());
}

void Paw::drag() {
    const QPointF from = dice_.percent(50) ? someTarget() : anywhere();
    stroke(from, anywhere());
}

void Paw::swipe() {
    if (const BlockBoard* board = runningBoard(game_)) {
        slide(*board, {someCell(*board), dice_.oneOf(MOVE_DIRS)});
    } else {
        drag();
    }
}

void Paw::playWell() {
    const BlockBoard* board = runningBoard(game_);
    // With no board, or with its touch area out of reach, only buttons can lead on. The last roll
    // sends the paw to them now and then even from a free board.
    if (!board || !isWithinReach(game_, game_.scene().child("touchArea")) || dice_.percent(ASIDE_PERCENT)) {
        pressOnward();
    } else if (board->swapMode) {
        dice_.percent(70) ? tap(board->origin() + centerOf(someCell(*board))) : pressOnward();
    } else if (const std::optional<SolutionSlide> way = bestSlide(); way && !board->secretPos()) {
        slide(*board, *way);
        game_.frames(BlockBoard::BLOCK_MOVE_MOTION_CNT);
    } else {
        game_.wait(THINKING_TIME);
    }
}

void Paw::pressOnward() {
    // Matches the beginning of a name: backTitleButton is left out, startButton stays.
    static const QRegularExpression DETOUR("^(back|line|policy|jisha|volume|no|prev)");
    std::vector<const Sprite*> buttons = inputTargets();
    std::erase_if(buttons,
                  [](const Sprite* target) { return !isButton(*target) || target->name.contains(DETOUR); });
    if (const std::optional<QPointF> place = placeOfOne(std::move(buttons))) {
        tap(*place);
    }
    game_.wait(THINKING_TIME);
}

std::optional<SolutionSlide> Paw::bestSlide() {
    if (game_.isIn<PlayScene>()) {
        return guidedSlide_;
    }
    // Played on, a challenge would outlast the monkey's attention.
    const ChallengeScene& scene = challengePlayer_.scene();
    // From the second catch on the answer is nullopt, and playWell() merely waits.
    const bool playsOn = scene.gameState() == ChallengeScene::State::STATE_PLAYING &&
                         scene.getNameList().size() < ENOUGH_CATCHES;
    return playsOn ? challengePlayer_.nextSlide() : std::nullopt;
}

void Paw::letGo() {
    // The flag is cleared as it is read, so a second call releases nothing.
    if (std::exchange(down_, false)) {
        game_.release();
    }
}

void Paw::watchBoard() {
    if (!game_.isIn<PlayScene>()) {
        guidedSlide_.reset();
        return;
    }
    const PlayScene& scene = game_.scene<PlayScene>();
    // A weak pointer tells a new scene from an old one even at the same address, since the old one
    // has expired and locks to null.
    if (guidedScene_.lock().get() != &scene) {
        guidedScene_ = scene.weak_from_this();
        const Pro& model = Harness::main().pro;
        // The last argument is rolled once per scene, so it holds for the whole stage.
        guide_.emplace(model.getCurStageNo(), LetterGrid(model.getCurStageData().getPlacement().value()),
                       dice_.percent(60));
    }
    guidedSlide_ = guide_->nextSlide(scene.board().blocks().letters());
}

QPointF Paw::anywhere() {
    const QRect area = game_.stage().displayedArea().toRect();
    // QRect::right() is the last column inside, 639 for a width of 640 from 0, which suits dice
    // that include both ends.
    return QPoint{dice_.between(area.left(), area.right()), dice_.between(area.top(), area.bottom())};
}

QPointF Paw::someTarget() {
    std::vector<const Sprite*> targets = inputTargets();
    if (dice_.percent(85)) {
        std::erase_if(targets, [](const Sprite* target) { return !isButton(*target); });
    }
    // anywhere() is evaluated, and rolls the dice, even when a target is found.
    return placeOfOne(std::move(targets)).value_or(anywhere());
}

std::optional<QPointF> Paw::placeOfOne(std::vector<const Sprite*> targets) {
    // Candidates out of reach are dropped one by one, so the loop ends with a reachable one or an
    // empty list.
    while (!targets.empty()) {
        const Sprite* target = dice_.oneOf(targets);
        if (isWithinReach(game_, *target)) {
            if (isButton(*target)) {
                ++tally_["pressed: " + target->name.toStdString()];
            }
            return target->globalBounds().center();
        }
        std::erase(targets, target);
    }
    return std::nullopt;
}

PositionIndex Paw::someCell(const BlockBoard& board) {
    const LetterGrid& grid = board.blocks().letters();
    return grid.cellAt(dice_.between(0, grid.cellCount() - 1));
}

void Paw::press(QPointF point) {
    // The harness has one finger, so an earlier touch ends before the next begins.
    letGo();
    game_.press(point);
    down_ = true;
}

void Paw::tap(QPointF point) {
    press(point);
    game_.wait(dice_.oneOf({2, 10, 50, 90}));
    letGo();
}

void Paw::stroke(QPointF from, QPointF to) {
    press(from);
    const int steps = dice_.between(1, 3);
    for (int step = 1; step <= steps; ++step) {
        game_.wait(dice_.between(15, 45));
        // Three steps stop at a third, two thirds and the whole of the way. Multiplying the point
        // first keeps step / steps from being a division of whole numbers.
        game_.moveTo(from + (to - from) * step / steps);
    }
    // One stroke in ten leaves the finger down.
    if (dice_.percent(90)) {
        game_.frames();
        letGo();
    }
}

void Paw::slide(const BlockBoard& board, SolutionSlide way) {
    stroke(board.origin() + centerOf(way.from), board.origin() + centerOf(way.from + stepOf(way.dir)));
}

} // namespace tobuna::test

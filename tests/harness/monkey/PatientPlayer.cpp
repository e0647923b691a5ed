/*
 * Brings the game from wherever it is back to the title and on to the stage select, or throws.
 * findWayHome() first tries a swipe if a board is in play, then calls pressUntil() once for each
 * goal. Each try there pauses, ends whatever covers or suspends the game, and otherwise presses
 * the first listed button within reach.
 */
#include "harness/monkey/PatientPlayer.h"

#include "challenge/ChallengeScene.h"
#include "harness/monkey/Targets.h"
#include "play/PlayScene.h"

#include <stdexcept>

namespace tobuna::test {
namespace {

constexpr Millis PATIENT_PAUSE = 600;
// With the pause this gives each goal a minute: 100 times 600 ms.
constexpr int PATIENT_TRIES = 100;
constexpr int BOARD_TRIES = 20;

/// The first slide that the board allows, from cell to cell on the screen.
std::optional<QLineF> firstSlide(const BlockBoard& board) {
    const LetterGrid& grid = board.blocks().letters();
    for (int number = 0; number < grid.cellCount(); ++number) {
        for (const MoveDir dir : MOVE_DIRS) {
            if (const PositionIndex cell = grid.cellAt(number); grid.canSlide(cell, dir)) {
                return QLineF(centerOf(cell), centerOf(cell + stepOf(dir))).translated(board.origin());
            }
        }
    }
    return std::nullopt;
}

} // namespace

void PatientPlayer::findWayHome() {
    tryBoard();
    // "yesButton" may start a stage as well as leave one, and either way leads on. A pop-up's own buttons
    // come before those of the screen under it.
    const QStringList closing{"close_btn", "closeButton", "normalButton"};
    pressUntil("startButton",
               closing + QStringList{"yesButton", "toTitleButton", "cancelButton", "toSelectButton",
                                     "backStageSelectButton", "backTitleButton"});
    // startButton was the goal above and is now pressed to go on; nextListButton is the sign that
    // the stage select is there.
    pressUntil("nextListButton", closing + QStringList{"startButton", "cancelButton", "noButton"});
}

void PatientPlayer::tryBoard() {
    for (int tries = 0; tries < BOARD_TRIES; ++tries) {
        game_.wait(PATIENT_PAUSE);
        if (!isBoardInPlay()) {
            return;
        }
        // A board that allows no slide gets none, and is looked at again after the next pause.
        if (const std::optional<QLineF> slide = firstSlide(*runningBoard(game_))) {
            game_.swipe(slide->p1(), slide->p2(), 1);
        }
        // Looked at right after the swipe, before another pause could let the motion end unseen. A
        // board that moves, or is no longer in play, ends the trial.
        if (!isBoardInPlay() || runningBoard(game_)->isMoving()) {
            return;
        }
    }
    throw std::runtime_error("the board takes no swipe");
}

bool PatientPlayer::isBoardInPlay() {
    const bool playing = game_.isIn<PlayScene>()
                             ? game_.scene<PlayScene>().gameState() == PlayScene::State::STATE_PLAYING
                             : game_.isIn<ChallengeScene>() && game_.scene<ChallengeScene>().gameState() ==
                                                                   ChallengeScene::State::STATE_PLAYING;
    // `playing` has to come first, as it ensures that there is a running board to ask.
    return playing && game_.stage().frameRate() > 0 && !runningBoard(game_)->swapMode &&
           isWithinReach(game_, game_.scene().child("touchArea"));
}

void PatientPlayer::pressUntil(const QString& goal, const QStringList& buttons) {
    for (int tries = 0; tries < PATIENT_TRIES; ++tries) {
        game_.wait(PATIENT_PAUSE);
        // A cover goes first, since resuming the game would not end a video. If uncover() leaves
        // the app suspended, the next try resumes it.
        if (world_.covers()) {
            world_.uncover();
            continue;
        }
        if (game_.stage().frameRate() == 0) {
            game_.resume();
            continue;
        }
        const std::map<QString, QPointF> reachable = buttonsWithinReach();
        if (reachable.contains(goal)) {
            return;
        }
        // The search runs through `buttons` and not through the map, so the caller's order decides
        // which one is pressed. If none is within reach, the try was only a pause.
        const auto button =
            std::ranges::find_if(buttons, [&](const QString& name) { return reachable.contains(name); });
        if (button != buttons.end()) {
            game_.tap(reachable.at(*button));
        }
    }
    QString fault = "stuck on the way to " + goal + "; within reach:";
    for (const auto& [name, place] : buttonsWithinReach()) {
        fault += ' ' + name;
    }
    throw std::runtime_error(fault.toStdString());
}

std::map<QString, QPointF> PatientPlayer::buttonsWithinReach() {
    std::map<QString, QPointF> reachable;
    for (const Sprite* target : inputTargets()) {
        if (isButton(*target) && isWithinReach(game_, *target)) {
            // Keyed by name, so of two buttons with the same name the later one stays.
            reachable[target->name] = target->globalBounds().center();
        }
    }
    return reachable;
}

} // namespace tobuna::test

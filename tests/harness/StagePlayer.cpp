/*
 * Turns the slides of a stage's solution into finger swipes on the running game, and after each
 * one waits for the board to count it. A stage has to be entered first, since solve() looks up its
 * solution by the model's current stage number.
 */
#include "harness/StagePlayer.h"

namespace tobuna::test {

void StagePlayer::enter(int stageNo) {
    Harness::main().pro.setCurStageNo(stageNo);
    game_.goTo(SceneId::PlayScene);
}

void StagePlayer::swipe(SolutionSlide slide) {
    constexpr double SHARE_OF_A_CELL = 0.4;
    const QPointF from = placeOf(slide.from);
    game_.swipe(from, from + cornerOf(stepOf(slide.dir)) * SHARE_OF_A_CELL);
}

void StagePlayer::play(const std::vector<SolutionSlide>& slides) {
    for (const SolutionSlide& slide : slides) {
        // Read before the swipe, so that a count which rises during the swipe still ends the wait.
        const int movesBefore = board().movesTotal();
        swipe(slide);
        game_.waitUntil("the slide's landing", [&] { return board().movesTotal() > movesBefore; });
        game_.waitUntil("the end of the secret's show", [this] { return !board().secretPos(); });
    }
}

void StagePlayer::solve(bool withSecret) {
    const StageSolution solution = StageSolution::of(Harness::main().pro.getCurStageNo());
    // A stage without a secret falls back to its plain solution, even when the secret was asked
    // for.
    play(withSecret && !solution.secret.empty() ? solution.secret : solution.clear);
    game_.waitUntil("the clear pop-up",
                    [this] { return scene().gameState() == PlayScene::State::STAGE_WAIT_END; });
}

} // namespace tobuna::test

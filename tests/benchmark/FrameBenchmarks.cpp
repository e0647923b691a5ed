// The step and the drawing of every frame in the busiest moments. Each moment is played in several newly
// started games, so nothing is left over from an earlier showing. Between frames the renderer gets the spare
// time that the window gives it, which is no part of a frame's cost.

#include "harness/ChallengePlayer.h"
#include "harness/MenuDriver.h"
#include "harness/StagePlayer.h"

#include <benchmark/benchmark.h>

namespace tobuna::test {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Draws every frame of a game, and notes what the frames cost once record() has been called.
class FrameMeter {
public:
    FrameMeter(Harness& game, std::vector<double>& costs) {
        game.afterFrame = [this, &game, &costs] {
            const auto start = std::chrono::steady_clock::now();
            game.draw();
            const Milliseconds cost = game.takeBusyTime() + (std::chrono::steady_clock::now() - start);
            if (recording_) {
                costs.push_back(cost.count());
            }
            game.prepareDrawing();
        };
    }

    void record() { recording_ = true; }

private:
    bool recording_ = false;
};

using Moment = void (*)(Harness& game, FrameMeter& meter);

/// The slowest frame of this is a page switch under the finger, with its write to the saved data.
void dragThroughAllPages(Harness& game, FrameMeter& meter) {
    MenuDriver menu(game);
    menu.openStageSelect();
    meter.record();
    for (int page = 0; page < MAX_PAGE_NUM; ++page) {
        game.swipe({600, 500}, {220, 500}, 12);
        menu.settle();
    }
}

void clearTheLastStage(Harness& game, FrameMeter& meter) {
    StagePlayer player(game);
    player.enter(Pro::STAGE_DATA_NUM);
    std::vector<SolutionSlide> slides = StageSolution::of(Pro::STAGE_DATA_NUM).clear;
    player.play({slides.begin(), slides.end() - 1});
    meter.record();
    player.play({slides.back()});
    game.waitUntil("the pop-up", [&] { return game.scene().clip("stageClearPop").isOnLastFrame(); });
}

void flyTheSecret(Harness& game, FrameMeter& meter) {
    StagePlayer player(game);
    player.enter(Pro::STAGE_DATA_NUM);
    for (const SolutionSlide& slide : StageSolution::of(Pro::STAGE_DATA_NUM).secret) {
        const int moves = player.board().movesTotal();
        player.swipe(slide);
        game.waitUntil("the landing", [&] { return player.board().movesTotal() > moves; });
        if (player.board().secretPos()) {
            break;
        }
    }
    meter.record();
    game.waitUntil("the end of the flight", [&] { return !player.board().secretPos(); });
}

void playTheChallenge(Harness& game, FrameMeter& meter) {
    game.goTo(SceneId::ChallengeScene);
    ChallengePlayer player(game);
    player.begin();
    meter.record();
    player.catchUpTo(20);
}

void frameCost(benchmark::State& state, Moment moment) {
    const QSize screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> costs;
    for (auto _ : state) {
        Harness game(DeviceInfo::of(DeviceProfile::Android, screen));
        game.saveProgress(Pro::STAGE_DATA_NUM);
        game.editSave([](SavedData& data) { data.set(keys::compFlg1, true); });
        FrameMeter meter(game, costs);
        game.start();
        moment(game, meter);
    }
    std::ranges::sort(costs);
    state.counters["frames"] = static_cast<double>(costs.size());
    state.counters["median_ms"] = costs[costs.size() / 2];
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100];
    state.counters["worst_ms"] = costs.back();
}

void onBothScreens(benchmark::internal::Benchmark* run) {
    run->Args({640, 1120})->Args({1170, 2532})->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(frameCost, pageDrag, dragThroughAllPages)->Apply(onBothScreens);
BENCHMARK_CAPTURE(frameCost, clear, clearTheLastStage)->Apply(onBothScreens);
BENCHMARK_CAPTURE(frameCost, secretFlight, flyTheSecret)->Apply(onBothScreens);
BENCHMARK_CAPTURE(frameCost, challenge, playTheChallenge)->Apply(onBothScreens);

} // namespace
} // namespace tobuna::test

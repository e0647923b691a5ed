// Building the scenes, and what whole play-throughs do to memory.

#include "app/Scenes.h"
#include "benchmark/ProcessUse.h"
#include "harness/MenuDriver.h"
#include "harness/StagePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tobuna::test {
namespace {

/// The first building in a run, which also reads the scene's art, with every stage cleared.
void buildScene(benchmark::State& state, SceneId id) {
    for (auto _ : state) {
        Harness game;
        game.saveProgress(Pro::STAGE_DATA_NUM);
        game.launch();
        game.main()._start();
        game.main().pro.setCurStageNo(Pro::STAGE_DATA_NUM);

        const double heapBefore = heapMiB();
        QElapsedTimer timer;
        timer.start();
        const std::shared_ptr<BaseScene> scene = allScenes().at(id)();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["added_MiB"] = heapMiB() - heapBefore;
    }
}

void timedByHand(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(buildScene, title, SceneId::TitleScene)->Apply(timedByHand);
BENCHMARK_CAPTURE(buildScene, stage, SceneId::PlayScene)->Apply(timedByHand);
BENCHMARK_CAPTURE(buildScene, challenge, SceneId::ChallengeScene)->Apply(timedByHand);

void playEveryStage(Harness& game) {
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        StagePlayer player(game);
        player.enter(stageNo);
        player.solve(true);
        game.tap("toSelectButton");
        game.waitForScene();
        MenuDriver(game).settle();
    }
    // The fakes' records are no part of the game.
    game.audio().started = {};
    game.http().requests = {};
}

/// Offline, with every frame drawn. The set size is this whole process's, the harness included.
void playThrough(benchmark::State& state) {
    // Gives back what the benchmarks before this one have freed.
    malloc_trim(0);
    for (auto _ : state) {
        Harness game;
        game.settings.useServer({});
        game.afterFrame = [&] {
            game.draw();
            game.prepareDrawing();
        };
        game.start();
        playEveryStage(game);
        state.counters["pss_MiB"] = pssMiB({QCoreApplication::applicationPid()});
        const double heapBefore = heapMiB();
        playEveryStage(game);
        state.counters["second_growth_MiB"] = heapMiB() - heapBefore;
    }
}

BENCHMARK(playThrough)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tobuna::test

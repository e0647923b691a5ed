// The program itself, in a real window.

#include "benchmark/ProcessUse.h"
#include "harness/RealGame.h"

#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

namespace tobuna::test {
namespace {

constexpr int WATCH_SECONDS = 20;

void launchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        // Built before the timer starts, so preparing the game is not part of the launch time.
        RealGame game(RealGame::Server::None);
        QElapsedTimer timer;
        timer.start();
        game.launch();
        // One pixel stands for the whole picture: as long as it is black, nothing counts as drawn.
        RealGame::waitUntil("the first picture",
                            [&] { return game.screen().pixelColor(320, 560) != Qt::black; });
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(launchToFirstPicture)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One second of processor time in the 20 watched gives 5. Several busy threads or processes can
// take the figure above 100.
double percentOfACore(const RealGame& game) {
    const double before = cpuSeconds(game.processIds());
    QThread::sleep(WATCH_SECONDS);
    return (cpuSeconds(game.processIds()) - before) / WATCH_SECONDS * 100;
}

/// With the music playing; against the server, with the full-screen ad up and the other pages loaded.
void onTheTitle(benchmark::State& state, RealGame::Server server) {
    for (auto _ : state) {
        RealGame game(server);
        game.launch();
        game.waitForRest();
        game.setFocus(true);
        QThread::sleep(3);
        state.counters["rest_cpu_%"] = percentOfACore(game);
        state.counters["pss_MiB"] = pssMiB(game.processIds());

        game.setFocus(false);
        // The saved entry shows that the game has dealt with losing the focus. Measuring earlier
        // would count that work as suspended use.
        RealGame::waitUntil("the suspension", [&] { return game.saved().has(keys::lastAppData); });
        state.counters["suspended_cpu_%"] = percentOfACore(game);
    }
}

// A single run sleeps for at least 43 seconds, 3 to settle and 20 for each of the two
// measurements.
BENCHMARK_CAPTURE(onTheTitle, offline, RealGame::Server::None)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(onTheTitle, withAdPages, RealGame::Server::Local)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tobuna::test

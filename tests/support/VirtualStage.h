#pragma once

#include "runtime/Stage.h"
#include "support/VirtualClock.h"

#include <chrono>

namespace tobuna::test {

/// A stage with no window, on a clock that jumps from one thing that is due to the next.
struct VirtualStage {
    explicit VirtualStage(const QString& assetsDir = TOBUNA_DATA_DIR "/assets") : stage(clock, assetsDir) {}

    /// Lets time pass, with every timer and frame that falls in it.
    void wait(Millis duration) {
        const Millis end = clock.millis() + duration;
        for (auto due = stage.nextDue(); due && *due <= end; due = stage.nextDue()) {
            runAt(*due);
        }
        clock.advance(end - clock.millis());
    }

    /// Lets time pass until this many frames have run, or until the frame rate is 0.
    void frames(int count = 1) {
        while (count > 0 && stage.frameRate() > 0) {
            count -= runAt(stage.nextDue().value()) ? 1 : 0;
        }
    }

    VirtualClock clock;
    Stage stage;
    std::function<void()> afterFrame;
    /// The real time that timers and frames have taken, for the benchmark.
    std::chrono::nanoseconds busyTime{};

private:
    bool runAt(Millis time) {
        clock.advance(std::max<Millis>(time - clock.millis(), 0));
        const auto start = std::chrono::steady_clock::now();
        const bool ranFrame = stage.runDue();
        busyTime += std::chrono::steady_clock::now() - start;
        if (ranFrame && afterFrame) {
            afterFrame();
        }
        return ranFrame;
    }
};

} // namespace tobuna::test

/*
 * Tests signals, timers and the stage's frame beat on a clock that the tests move themselves.
 * wait() runs what falls due on the way, whereas clock.advance() jumps ahead like a stall.
 */
#include "support/VirtualStage.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::ElementsAre;

TEST(Signal, ListenersMayComeAndGoDuringANotification) {
    auto signal = std::make_unique<Signal<>>();
    QStringList calls;
    Subscription second;
    Subscription late;
    const Subscription first = signal->connect([&] {
        calls << "first";
        second.reset();
        late = signal->connect([&] { calls << "late"; });
        // The signal is destroyed in the middle of its own notification. The third listener must
        // still be called, but neither the one just dropped nor the one just added.
        signal.reset();
    });
    second = signal->connect([&] { calls << "second"; });
    const Subscription third = signal->connect([&] { calls << "third"; });

    signal->notify();
    EXPECT_THAT(calls, ElementsAre("first", "third"));
}

TEST(Timers, FireInOrderAndEndWithTheirSubscription) {
    VirtualStage time;
    Timers& timers = time.stage.timers();
    QStringList calls;
    const auto note = [&](const char* name) {
        return [&, name] { calls << name + QString::number(time.clock.millis()); };
    };
    Subscription beat = timers.every(10, note("beat"));
    const Subscription once = timers.after(10, note("once"));
    Subscription replaced = timers.after(5, note("never"));
    // Assigning a new subscription ends the old one, so the timer due at 5 never fires.
    replaced = timers.after(15, note("other"));

    time.wait(25);
    beat.reset();
    time.wait(100);
    // At 10 both timers are due and run in the order they were made.
    EXPECT_THAT(calls, ElementsAre("beat10", "once10", "other15", "beat20"));
    EXPECT_FALSE(once.active());
}

TEST(Stage, KeepsItsFrameRateAndDropsWhatAStallSwallows) {
    VirtualStage time;
    int frames = 0;
    const Subscription step = time.stage.onFrame.connect([&] { ++frames; });
    time.wait(10'010);
    // At 24 frames a second, 10.01 seconds hold 240.24 frames.
    EXPECT_EQ(frames, 240);

    time.clock.advance(5000);
    time.wait(30);
    // The five-second stall would have held 120 frames; a single one follows it.
    EXPECT_EQ(frames, 241);

    time.stage.setFrameRate(0);
    EXPECT_EQ(time.stage.nextDue(), std::nullopt);
    time.wait(1000);
    time.stage.setFrameRate(32);
    time.wait(1000);
    // The second at rate 0 adds no frames and is not made up for later.
    EXPECT_EQ(frames, 241 + 32);
}

} // namespace
} // namespace tobuna::test

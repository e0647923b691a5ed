/*
 * Tests the countdown on a virtual clock, stepping to the millisecond around each change of
 * second.
 */
#include "challenge/rules/ChallengeClock.h"

#include "support/VirtualClock.h"

#include <gtest/gtest.h>

namespace tobuna {
namespace {

TEST(ChallengeClock, CountsWholeSecondsFromItsStartAndStopsAtZero) {
    test::VirtualClock time;
    ChallengeClock clock(time);
    time.advance(5000);
    clock.start();
    time.advance(999);
    EXPECT_EQ(clock.remainingSeconds(), 30);
    time.advance(1);
    EXPECT_EQ(clock.remainingSeconds(), 29);

    for (const char* name : {"いぬ", "きりん", "らいおん"}) {
        clock.addSeconds(ChallengeClock::bonusFor(name));
    }
    // Names of two, three and four letters add 2, 3 and 5 seconds.
    EXPECT_EQ(clock.remainingSeconds(), 29 + 2 + 3 + 5);
    // Even in whole seconds this is too much for 32 bits, so the stop at zero must hold before any
    // narrowing.
    time.advance(Millis{1} << 42);
    EXPECT_EQ(clock.remainingSeconds(), 0);
}

TEST(ChallengeClock, APauseCostsNothingHoweverOftenItIsAskedFor) {
    test::VirtualClock time;
    ChallengeClock clock(time);
    time.advance(700);
    clock.pause();
    clock.start();
    // The pause made before start() still holds, so these 16 seconds are free. Asking again must
    // not restart it.
    for (int again = 0; again < 2; ++again) {
        time.advance(8000);
        clock.pause();
    }
    clock.resume();
    time.advance(999);
    // Resuming a running clock must not give back the 999 ms already used.
    clock.resume();
    EXPECT_EQ(clock.remainingSeconds(), 30);
    time.advance(1);
    EXPECT_EQ(clock.remainingSeconds(), 29);
}

} // namespace
} // namespace tobuna

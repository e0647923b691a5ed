/*
 * Measures a game by moving its starting point instead of counting ticks, so pauses and added
 * seconds need no running total.
 */
#include "challenge/rules/ChallengeClock.h"

#include <algorithm>

namespace tobuna {

int ChallengeClock::bonusFor(const QString& name) {
    switch (name.size()) {
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 5;
    }
}

void ChallengeClock::start() {
    // During a pause the start is set to the moment the pause began, so no time counts as played.
    startTime_ = startStopTime_.value_or(clock_.millis());
}

void ChallengeClock::pause() {
    if (!isPaused()) {
        startStopTime_ = clock_.millis();
    }
}

void ChallengeClock::resume() {
    if (isPaused()) {
        // Started at 0, paused at 5000 and resumed at 9000, the start becomes 4000, and 5 seconds
        // still count as played.
        startTime_ += clock_.millis() - *startStopTime_;
        startStopTime_.reset();
    }
}

int ChallengeClock::remainingSeconds() const {
    const Millis played = startStopTime_.value_or(clock_.millis()) - startTime_;
    // The division drops the fraction of the time played, which rounds the rest up: of 30 seconds,
    // 999 ms played leave 30, and 1000 ms leave 29.
    return static_cast<int>(std::max<Millis>(0, limitTime_ - played / MILLIS_PER_SECOND));
}

} // namespace tobuna

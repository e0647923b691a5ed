#pragma once

#include "platform/Clock.h"

#include <QString>

#include <optional>

namespace tobuna {

/// The time of one challenge game. It is read off the millisecond clock, so slow frames do not slow it.
class ChallengeClock {
public:
    static constexpr int START_SECONDS = 30;

    /// The seconds that catching this name earns.
    static int bonusFor(const QString& name);

    /// Runs from now. `clock` must outlive it.
    explicit ChallengeClock(const Clock& clock) : clock_(clock), startTime_(clock.millis()) {}

    /// Counts from now. A clock that is paused stays so, with all its time left.
    void start();
    void addSeconds(int seconds) { limitTime_ += seconds; }

    /// Does nothing during a pause.
    void pause();
    /// Does nothing unless paused.
    void resume();
    bool isPaused() const { return startStopTime_.has_value(); }

    /// Whole seconds, rounded up; never below 0.
    int remainingSeconds() const;

private:
    const Clock& clock_;
    int limitTime_ = START_SECONDS;
    /// Moved later by the length of every pause.
    Millis startTime_;
    /// When the current pause began.
    std::optional<Millis> startStopTime_;
};

} // namespace tobuna

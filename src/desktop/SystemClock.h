/*
 * Counts elapsed time from the object's construction and takes wall time from the system date, so
 * the two values must not be mixed.
 */
#pragma once

#include "platform/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace tobuna {

/// The machine's own time.
class SystemClock final : public Clock {
public:
    SystemClock() { sinceLaunch_.start(); }

    Millis millis() const override { return sinceLaunch_.elapsed(); }
    Millis wallMillis() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    QElapsedTimer sinceLaunch_;
};

} // namespace tobuna

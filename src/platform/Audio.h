#pragma once

#include "platform/Clock.h"

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// One pass through a sound. Destroying it stops the sound, and a stopped pass reports no completion.
class Playback {
public:
    virtual ~Playback() = default;

    /// The distance from the start of the sound, its start offset included.
    virtual Millis position() const = 0;

    virtual double gain() const = 0;
    virtual void setGain(double gain) = 0;
};

/// A library sound made ready to play. It costs memory while it lives, has one playback at a time, and
/// must outlive it.
class DecodedSound {
public:
    virtual ~DecodedSound() = default;

    /// Starts one pass, or gives null when the platform has no channel for it. `onComplete` comes between
    /// frames, and may destroy the playback.
    virtual std::unique_ptr<Playback> play(Millis offset, double gain, std::function<void()> onComplete) = 0;
};

/// The sound output. Without a device it stays silent but keeps time.
class Audio {
public:
    /// The loudest gain that a playback accepts; 1 is the sound as stored.
    static constexpr double MAX_GAIN = 2.5;

    virtual ~Audio() = default;

    /// The library sound with this symbol name, or null when there is none.
    virtual std::unique_ptr<DecodedSound> decode(const QString& symbol) = 0;

    /// Stops every playback; none of them reports a completion.
    virtual void stopAll() = 0;
};

} // namespace tobuna

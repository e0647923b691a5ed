#pragma once

#include "desktop/audio/SoundFile.h"
#include "runtime/Timers.h"

#include <AL/al.h>

#include <array>

namespace tobuna {

/// One OpenAL source that plays a file from where the file stands. It decodes just ahead of the ear, so a
/// minute of music neither stalls a frame nor fills memory. Needs a current OpenAL context.
class OpenAlVoice {
public:
    OpenAlVoice(SoundFile& file, Timers& timers, double gain);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    void setGain(double gain) const;

private:
    static constexpr int BUFFER_COUNT = 4;

    void queue(ALuint buffer);
    void refill();
    ALint property(ALenum name) const;

    SoundFile& file_;
    ALuint source_ = 0;
    std::array<ALuint, BUFFER_COUNT> buffers_{};
    Subscription refillTimer_;
};

} // namespace tobuna

/*
 * Streams a sound file through one OpenAL source. The constructor fills every buffer and starts
 * the source; a timer then takes back the buffers already played, decodes the next piece into each
 * and queues it again. Progress is kept in the file's own read position, so nothing else may read
 * or seek it meanwhile.
 */
#include "desktop/audio/OpenAlVoice.h"

#include "platform/Audio.h"

namespace tobuna {
namespace {

// Four buffers of 200 ms queue up to 800 ms, the longest stall that stays inaudible.
constexpr Millis BUFFER_LENGTH = 200;

} // namespace

OpenAlVoice::OpenAlVoice(SoundFile& file, Timers& timers, double gain)
    : file_(file), refillTimer_(timers.every(BUFFER_LENGTH, [this] { refill(); })) {
    alGenSources(1, &source_);
    alGenBuffers(BUFFER_COUNT, buffers_.data());
    alSourcef(source_, AL_MAX_GAIN, static_cast<ALfloat>(Audio::MAX_GAIN));
    setGain(gain);
    for (const ALuint buffer : buffers_) {
        queue(buffer);
    }
    alSourcePlay(source_);
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
}

void OpenAlVoice::setGain(double gain) const {
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain));
}

void OpenAlVoice::queue(ALuint buffer) {
    // At the end of the file the buffer stays out of the queue, which then drains until the source
    // stops.
    if (const std::vector<short> samples = file_.read(BUFFER_LENGTH); !samples.empty()) {
        alBufferData(buffer, file_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), file_.sampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

void OpenAlVoice::refill() {
    // Asked first: a source that ran dry during a stall has played all that is in its queue.
    const bool ranDry = property(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    if (ranDry && property(AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(source_);
    }
}

ALint OpenAlVoice::property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

} // namespace tobuna

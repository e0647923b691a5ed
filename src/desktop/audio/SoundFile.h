#pragma once

#include "platform/Clock.h"

#include <QString>

#include <sndfile.h>

#include <memory>
#include <vector>

namespace tobuna {

/// An open sound file, decoded a piece at a time.
class SoundFile {
public:
    /// isOpen() tells whether it worked.
    explicit SoundFile(const QString& path);

    bool isOpen() const { return file_ != nullptr; }
    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    Millis length() const { return info_.frames * MILLIS_PER_SECOND / info_.samplerate; }

    void seek(Millis position);
    /// The next samples, channels interleaved; fewer at the end of the file.
    std::vector<short> read(Millis duration);

private:
    sf_count_t framesIn(Millis duration) const { return duration * info_.samplerate / MILLIS_PER_SECOND; }

    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
};

} // namespace tobuna

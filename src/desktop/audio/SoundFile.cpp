/*
 * Decodes a sound file to 16-bit samples through libsndfile, converting times to frames.
 */
#include "desktop/audio/SoundFile.h"

#include <QFile>

#include <algorithm>

namespace tobuna {

SoundFile::SoundFile(const QString& path)
    : file_(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info_), &sf_close) {}

void SoundFile::seek(Millis position) {
    // Capped at the end, because libsndfile rejects a seek beyond it.
    sf_seek(file_.get(), std::min(framesIn(position), info_.frames), SEEK_SET);
}

std::vector<short> SoundFile::read(Millis duration) {
    std::vector<short> samples(static_cast<std::size_t>(framesIn(duration) * channels()));
    // This counts single samples, not frames: 200 ms of stereo at 44100 Hz is 8820 frames, so
    // 17640 samples.
    const sf_count_t count = sf_read_short(file_.get(), samples.data(), std::ssize(samples));
    samples.resize(static_cast<std::size_t>(count));
    return samples;
}

} // namespace tobuna

/*
 * Runs OpenAlAudio with OpenAL configurations that need no sound card: one without a device and
 * one that writes what is played to a WAV file. withDriver stores the configuration, runs a check
 * in a child process and gets its verdict back as the exit code. The first test looks at positions
 * and completions in virtual time, the second at the loudness of the recording, which the parent
 * reads once the child has ended.
 */
#include "desktop/audio/OpenAlAudio.h"

#include "desktop/audio/SoundFile.h"
#include "support/FakeFiles.h"
#include "support/VirtualStage.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

// Two channels of 16-bit samples at 48,000 a second: 24,000 × 2 × 2 bytes.
constexpr qint64 HALF_A_SECOND_OF_BYTES = 96'000;

// Gives 0 for a file that cannot be opened, which then fails the test's lower bound of 1000.
int peakOf(const QString& path) {
    SoundFile file(path);
    int peak = 0;
    for (const short sample : file.isOpen() ? file.read(file.length()) : std::vector<short>()) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// OpenAL reads its configuration once for the process, so each case runs in a child of its own.
void withDriver(const QByteArray& configuration, const FakeFiles& files, const std::function<bool()>& check) {
    QFile file(files.storagePath("alsoft.conf"));
    file.open(QIODevice::WriteOnly);
    file.write(configuration);
    file.close();
    const auto child = [&] {
        qputenv("ALSOFT_CONF", file.fileName().toUtf8());
        // Would take precedence over the drivers line of the file.
        qunsetenv("ALSOFT_DRIVERS");
        std::_Exit(check() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(OpenAlAudio, KeepsTimeWithNoDevice) {
    const FakeFiles files;
    withDriver("drivers = none\n", files, [&] {
        VirtualStage time;
        OpenAlAudio audio(time.stage, files);
        int completions = 0;
        const auto sound = audio.decode("StopSE4");
        auto pass = sound->play(900, 1, [&] { ++completions; });
        time.wait(50);
        // Counts from the offset: 900 + 50 = 950.
        const Millis position = pass->position();
        time.wait(5000);

        // Stopped before its end, this pass must not report, so completions stays at 1.
        pass = sound->play(0, 1, [&] { ++completions; });
        audio.stopAll();
        time.wait(5000);
        return position == 950 && completions == 1 && audio.decode("NoSuchSound") == nullptr;
    });
}

TEST(OpenAlAudio, PlaysFromTheOffsetAndLouderThanStored) {
    const FakeFiles files;
    const auto recordedPeak = [&](double gain) {
        const QString recording = files.storagePath("recording.wav");
        const QByteArray configuration = "drivers = wave\nchannels = stereo\nsample-type = int16\n"
                                         "[wave]\nfile = " +
                                         recording.toUtf8() + '\n';
        withDriver(configuration, files, [&] {
            VirtualStage time;
            OpenAlAudio audio(time.stage, files);
            const auto sound = audio.decode("StopSE4");
            const auto pass = sound->play(900, gain, [] {});
            // The clock stands still, so only the first buffers play: less than the silence before the
            // offset.
            for (int wait = 0; wait < 2000 && QFileInfo(recording).size() < HALF_A_SECOND_OF_BYTES; ++wait) {
                QThread::msleep(10);
            }
            // The verdict is left to the peak that the parent measures.
            return true;
        });
        return peakOf(recording);
    };
    const int plain = recordedPeak(0.5);
    EXPECT_GT(plain, 1000);
    // 1.25 / 0.5 = 2.5; a gain cut off at 1 would give only 2.
    EXPECT_NEAR(1.0 * recordedPeak(1.25) / plain, 2.5, 0.1);
}

} // namespace
} // namespace tobuna::test

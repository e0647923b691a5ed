#pragma once

#include "core/store/SavedData.h"
#include "platform/Clock.h"
#include "support/FakeFiles.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <functional>

namespace tobuna::test {

/// The program itself in a real window, on an X server of its own that is exactly as large as the stage, seen
/// through that server's frame buffer and played with xdotool. Every process ends with this object. A step
/// that cannot be done throws std::runtime_error.
class RealGame {
public:
    enum class Server { None, Local };

    explicit RealGame(Server server);
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;
    ~RealGame();

    void launch(const QString& program = TOBUNA_PROGRAM_DIR "/tobuna");
    /// Ends the game as the system would, with no warning.
    void kill();

    /// A view of the screen, which changes as the screen does.
    const QImage& screen() const { return screen_; }
    /// What the game has saved so far.
    SavedData saved() const;

    /// False when `done` has not come true within the limit.
    static bool within(Millis limit, const std::function<bool()>& done);
    /// As within(), but patient, and throws.
    static void waitUntil(const QString& what, const std::function<bool()>& done);
    /// Until the window shows a scene, and has shown the same picture for a while.
    void waitForRest() const;

    void click(QPoint point) const;
    void swipe(QPoint from, QPoint to) const;
    void setFocus(bool focused) const;

    /// The game's process and all that it has started.
    std::vector<qint64> processIds() const;

private:
    void startScreen();
    void xdotool(const QString& commands) const;

    FakeFiles files_;
    QTemporaryDir scratch_;
    QProcessEnvironment environment_;
    QProcess xServer_;
    QProcess server_;
    QProcess game_;
    QStringList serverOption_;
    QFile frameBuffer_;
    QImage screen_;
};

} // namespace tobuna::test

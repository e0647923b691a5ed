/*
 * Starts an X server, if asked a local game server, and then the game, and joins them through
 * environment_ and the command line. The constructor waits for the first line that each server
 * prints, which tells the game where to find it. From then on the screen is read straight from the
 * mapped frame buffer, and input goes through a new xdotool process for each action. Waits run on
 * real time and poll.
 */
#include "harness/RealGame.h"

#include "core/store/MySqlLite.h"
#include "runtime/Stage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <stdexcept>

namespace tobuna::test {
namespace {

constexpr int REAL_PATIENCE = 60'000;
/// Longer than the curtain ever needs to stay closed on a machine that keeps up.
constexpr Millis REST_TIME = 700;
// A point that tells the states of the window apart: black when there is no window, the colour
// below while the curtain is closed.
constexpr QPoint CURTAIN_SEAM(Stage::WIDTH / 2 + 10, 4);
constexpr QRgb CURTAIN_SEAM_COLOR = 0xfff0b93f;

QString firstLineOf(QProcess& process) {
    // Waits for a whole line, as output may arrive in pieces. The patience applies to each wait
    // for more output, not to the total.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(REAL_PATIENCE)) {
            throw std::runtime_error(process.program().toStdString() + " did not start");
        }
    }
    return process.readLine().trimmed();
}

void addDescendants(qint64 processId, std::vector<qint64>& found) {
    found.push_back(processId);
    const QDir threads(QString("/proc/%1/task").arg(processId));
    // Linux lists children under the thread that started them, so every thread has to be asked,
    // not just the main one.
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(threads.filePath(thread + "/children"));
        children.open(QIODevice::ReadOnly);
        for (const QString& child : QString(children.readAll()).split(' ', Qt::SkipEmptyParts)) {
            addDescendants(child.toLongLong(), found);
        }
    }
}

} // namespace

RealGame::RealGame(Server server) : environment_(QProcessEnvironment::systemEnvironment()) {
    // Must come before any launch, as it puts DISPLAY into the environment that the game and
    // xdotool get.
    startScreen();
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("XDG_RUNTIME_DIR", scratch_.path());
    // A sound card that plays into the void, so that the music is decoded and mixed all the same.
    environment_.insert("ALSOFT_DRIVERS", "null");
    if (server == Server::Local) {
        server_.start(TOBUNA_PROGRAM_DIR "/server");
        serverOption_ = QStringList{"--server", firstLineOf(server_)};
    }
}

RealGame::~RealGame() {
    // The game goes first, while the server and the screen that it uses are still there.
    for (QProcess* process : {&game_, &server_, &xServer_}) {
        process->terminate();
        process->waitForFinished();
    }
}

void RealGame::launch(const QString& program) {
    game_.setWorkingDirectory(scratch_.path());
    game_.setProcessEnvironment(environment_);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    // The data directory belongs to this object, so a game launched again after kill() finds what
    // the last one saved.
    game_.start(program, QStringList{"--data-dir", files_.storageDir()} + serverOption_);
}

void RealGame::kill() {
    game_.kill();
    game_.waitForFinished();
    // Otherwise the picture left by the old window could pass for that of the next launch.
    waitUntil("the window to go", [this] { return screen_.pixelColor(CURTAIN_SEAM) == Qt::black; });
}

SavedData RealGame::saved() const {
    // From a copy, because opening a store may write to it.
    const FakeFiles copy;
    QFile::copy(files_.storagePath("vimuDB.db"), copy.storagePath("vimuDB.db"));
    return MySqlLite(copy, DeviceInfo::of(DeviceProfile::Android), "vimu", [](const StoreError&) {}).data;
}

bool RealGame::within(Millis limit, const std::function<bool()>& done) {
    // The condition is tested before the deadline, so even a limit of 0 tests it once.
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}

void RealGame::waitUntil(const QString& what, const std::function<bool()>& done) {
    if (!within(REAL_PATIENCE, done)) {
        throw std::runtime_error("waited in vain for " + what.toStdString());
    }
}

void RealGame::waitForRest() const {
    waitUntil("the screen to come to rest", [this] {
        // The copy is needed because screen_ changes with the screen and would always equal
        // itself. The picture must be the same 700 ms later, and the seam must show neither black
        // nor the curtain, since both can hold still too.
        const QImage before = screen_.copy();
        QThread::msleep(REST_TIME);
        const QColor top = before.pixelColor(CURTAIN_SEAM);
        return screen_ == before && top != Qt::black && top.rgb() != CURTAIN_SEAM_COLOR;
    });
}

void RealGame::click(QPoint point) const {
    xdotool(QString("mousemove %1 %2 mousedown 1 sleep 0.08 mouseup 1").arg(point.x()).arg(point.y()));
}

void RealGame::swipe(QPoint from, QPoint to) const {
    // The finger rests 0.03 s before the jump and 0.15 s after it, which leaves the game time to
    // see both ends before the release.
    xdotool(QString("mousemove %1 %2 mousedown 1 sleep 0.03 mousemove %3 %4 sleep 0.15 mouseup 1")
                .arg(from.x())
                .arg(from.y())
                .arg(to.x())
                .arg(to.y()));
}

void RealGame::setFocus(bool focused) const {
    // A search of depth 0 does not go down to the game's window, so the focus lands outside it.
    xdotool(focused ? "search --name ^Tobuna$ windowfocus" : "search --maxdepth 0 --name .* windowfocus");
}

std::vector<qint64> RealGame::processIds() const {
    std::vector<qint64> found;
    addDescendants(game_.processId(), found);
    return found;
}

void RealGame::startScreen() {
    // With -displayfd 1 the server picks a free display and prints its number once it is ready, so
    // tests can run side by side; a line "99" becomes DISPLAY ":99".
    xServer_.start("Xvfb",
                   {"-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-noreset", "-fbdir", scratch_.path(),
                    "-screen", "0", QString("%1x%2x24").arg(Stage::WIDTH).arg(Stage::HEIGHT)});
    environment_.insert("DISPLAY", ':' + firstLineOf(xServer_));

    // The file is a header followed by the live pixels.
    constexpr qint64 PIXEL_BYTES = qint64{Stage::WIDTH} * Stage::HEIGHT * sizeof(QRgb);
    frameBuffer_.setFileName(scratch_.filePath("Xvfb_screen0"));
    // Mapping from the end of the file skips the header without knowing its length.
    const uchar* pixels = frameBuffer_.open(QIODevice::ReadOnly)
                              ? frameBuffer_.map(frameBuffer_.size() - PIXEL_BYTES, PIXEL_BYTES)
                              : nullptr;
    if (!pixels) {
        throw std::runtime_error("cannot see the X server's screen");
    }
    // The image does not own these pixels: it shows the mapping itself, so frameBuffer_ must stay
    // open as long as screen_ is used.
    screen_ = QImage(pixels, Stage::WIDTH, Stage::HEIGHT, QImage::Format_RGB32);
}

void RealGame::xdotool(const QString& commands) const {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    // Split at every space, so no single argument, such as a window name, may contain one.
    tool.start("xdotool", commands.split(' '));
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        throw std::runtime_error("xdotool failed: " + commands.toStdString());
    }
}

} // namespace tobuna::test

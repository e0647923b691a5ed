/*
 * Runs the game as a desktop program. main parses the options, checks for a display and makes the
 * application; play then builds the stage, the window and the platform services, hands them to
 * Game and enters the event loop. Errors end up as one line on stderr and an exit code: 2 for a
 * bad option, the general failure code for the rest.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopFiles.h"
#include "desktop/GameWindow.h"
#include "desktop/SystemClock.h"
#include "desktop/audio/OpenAlAudio.h"
#include "desktop/net/QtHttp.h"
#include "desktop/standin/StandIns.h"
#include "desktop/web/DesktopWebViews.h"

#include <QApplication>
#include <QRandomGenerator>

#include <iostream>

namespace {

using namespace tobuna;

constexpr int EXIT_BAD_OPTION = 2;

void report(const std::exception& error) {
    std::cerr << "tobuna: " << error.what() << '\n';
}

/// Art is read when it is first needed, so a fault in it can surface inside any event.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    // Qt does not support exceptions that pass through its event loop, so they are caught here,
    // around the delivery of a single event, and not in main.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            report(error);
            // The game is in no state to be taken down in order, and everything has been saved already.
            std::_Exit(EXIT_FAILURE);
        }
    }
};

/// Without this, Qt would abort with a page of advice about plug-ins.
void requireDisplay() {
    // One variable that is set is enough. QT_QPA_PLATFORM counts too, since it can choose a
    // platform such as offscreen that needs no display.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                            qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

// The order of the locals matters: they are destroyed in reverse, so the game goes before the
// services, window and stage that it refers to.
int play(const Options& options) {
    DesktopFiles files(options.dataDir);
    const QString assetsDir = files.installPath("assets");
    Settings settings = Settings::load(assetsDir + "/settings.json");
    if (options.server) {
        settings.useServer(*options.server);
    }

    const SystemClock clock;
    Stage stage(clock, assetsDir);
    // Checked before the window is made, so a missing file is reported without a window flashing
    // up.
    Game::requireAssets(stage.library(), files);
    GameWindow window(stage, options.device.screen);

    DesktopDevice device(options.device, files);
    Random random(QRandomGenerator::global()->generate());
    OpenAlAudio audio(stage, files);
    QtHttp http;
    DesktopWebViews webViews(window, DesktopWebViews::moduleBesideProgram());
    StandIns standIns(window, stage, assetsDir, options.device);

    const Game game(stage, {device, files, random, audio, http, webViews, standIns.sdks()}, settings);
    window.setWindowTitle(settings.appName);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Options are read before the application exists, so --help and a refused option work
        // without a display.
        const Options options = Options::parse(QStringList(argv, argv + argc));
        if (options.help) {
            std::cout << options.help->toStdString();
            return EXIT_SUCCESS;
        }
        requireDisplay();
        const Application application(argc, argv);
        QApplication::setApplicationName("tobuna");
        // The exit code is whatever the event loop returns.
        return play(options);
    } catch (const std::invalid_argument& error) {
        // std::invalid_argument is also a std::exception, so its handler has to stand first.
        report(error);
        return EXIT_BAD_OPTION;
    } catch (const std::exception& error) {
        report(error);
        return EXIT_FAILURE;
    }
}

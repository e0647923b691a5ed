#pragma once

#include "desktop/net/QtHttp.h"
#include "desktop/web/DesktopWebViews.h"
#include "server/HouseRoutes.h"
#include "server/LoopbackServer.h"
#include "support/VirtualStage.h"

#include <QSemaphore>
#include <QTest>

namespace tobuna::test {

/// The real HTTP client and web views in a window, and a real server on the loopback interface. The game's
/// clock stays virtual, so that a slow machine trips none of its time-outs.
struct WebBench : VirtualStage {
    WebBench() { window.show(); }
    WebBench(const WebBench&) = delete;
    WebBench& operator=(const WebBench&) = delete;
    ~WebBench() { released.release(MAX_HELD); }

    QString host() const { return QString::fromStdString(server->host()); }
    QString address(const QString& path) const { return "http://" + host() + path; }

    /// A handler that answers only when the test is over.
    httplib::Server::Handler hanging() {
        return [this](const httplib::Request&, httplib::Response&) {
            ++held;
            released.acquire();
        };
    }

    static httplib::Server::Handler replying(const std::string& body, int status = 200,
                                             const char* type = "text/html; charset=utf-8") {
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        };
    }

    /// Handles the system's events until `done`; false when that never comes.
    [[nodiscard]] static bool eventually(const std::function<bool()>& done) {
        return QTest::qWaitFor(done, PATIENCE);
    }

    /// Clicks on the window until `done`: a page takes no input before the engine has drawn it.
    [[nodiscard]] bool clickUntil(QPointF stagePoint, const std::function<bool()>& done) {
        return eventually([&] {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              window.stageToWidget().map(stagePoint).toPoint());
            return QTest::qWaitFor(done, CLICK_INTERVAL);
        });
    }

    /// The web views on the screen, in the window's pixels.
    QList<QRect> shownViews() const {
        QList<QRect> rects;
        for (const QWidget* view : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (view->isVisible()) {
                rects.append(view->geometry());
            }
        }
        return rects;
    }

    static constexpr int PATIENCE = 60'000;
    static constexpr int CLICK_INTERVAL = 500;
    static constexpr int MAX_HELD = 1000;

    std::atomic<int> held = 0;
    QSemaphore released;
    std::optional<LoopbackServer> server;
    GameWindow window{stage, {Stage::WIDTH / 2, Stage::HEIGHT / 2}};
    QtHttp http;
    DesktopWebViews webViews{window, TOBUNA_BROWSER_PATH};
};

} // namespace tobuna::test

#pragma once

#include "desktop/GameWindow.h"
#include "desktop/web/Browser.h"
#include "desktop/web/FirstPicture.h"

#include <optional>

namespace tobuna {

/// Web views as child widgets of the game's window, laid over the stage and scaled with it. The browser
/// engine is started by the first load that names a host. That holds the main thread up for a moment, so
/// loads wait until the window has shown its first picture. When the engine's module is missing, that is said
/// once and every load fails.
class DesktopWebViews final : public WebViews {
public:
    /// `modulePath` is the engine's module. The window must outlive this object, and not have been painted
    /// yet.
    DesktopWebViews(GameWindow& window, QString modulePath)
        : window_(window), modulePath_(std::move(modulePath)), firstPicture_(window) {}

    /// Where the module is, built or installed, relative to the game's program.
    static QString moduleBesideProgram();

    std::unique_ptr<WebView> create(QSize size, WebView::Handlers handlers) override;

private:
    class View;

    /// Null when the engine cannot be started.
    Browser* browser();

    GameWindow& window_;
    QString modulePath_;
    FirstPicture firstPicture_;
    /// Nothing until the start has been tried.
    std::optional<std::unique_ptr<Browser>> browser_;
};

} // namespace tobuna

#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// A native view of one web page. It lies above everything that the game draws and keeps the touches on it
/// for itself. A new view is parked; destroying it ends its load and its reports.
class WebView {
public:
    /// The reports come between frames, never inside a call to the view. The first two may destroy the view.
    struct Handlers {
        std::function<void()> onComplete;
        /// A load that was stopped, replaced or cancelled is no error.
        std::function<void()> onError;
        /// The page is about to go to another address; false cancels that.
        std::function<bool(const QString& target)> onLocationChanging;
    };

    virtual ~WebView() = default;

    /// Starts a load in place of any that is running. False, with no report, when it cannot be started.
    [[nodiscard]] virtual bool load(const QString& url) = 0;
    virtual void stop() = 0;

    /// Empty for a page without a title.
    virtual QString title() const = 0;
    /// The current address. For the page asked for by load() it is that very text.
    virtual QString location() const = 0;

    /// Puts the view on the screen, at a rectangle in stage units.
    virtual void show(const QRect& rect) = 0;
    /// Takes the view off the screen; it keeps its page and goes on loading.
    virtual void park() = 0;
};

/// Makes web views, and must outlive them. A view costs next to nothing until its first load.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// `size`, in stage units, is what a page is laid out for until the view is first shown.
    virtual std::unique_ptr<WebView> create(QSize size, WebView::Handlers handlers) = 0;
};

} // namespace tobuna

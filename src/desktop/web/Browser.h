#pragma once

#include "platform/WebView.h"

class QWidget;

namespace tobuna {

/// One page of the browser engine, in a child widget. It loads and reports as a WebView does.
class BrowserPage {
public:
    virtual ~BrowserPage() = default;

    virtual void load(const QString& url) = 0;
    virtual void stop() = 0;
    virtual QString title() const = 0;
    virtual QString location() const = 0;

    /// `geometry` is in the parent widget's pixels, `zoom` of which make one pixel of the page.
    virtual void place(const QRect& geometry, double zoom, bool visible) = 0;
};

/// The browser engine. It is several times the size of the game, so it lives in a module of its own
/// (engine/) that a game without servers never loads. It must outlive its pages.
class Browser {
public:
    /// The name and the type of the one function that the module exports.
    static constexpr auto ENTRY_NAME = "tobuna_start_browser";
    using Entry = void(std::unique_ptr<Browser>& browser);

    virtual ~Browser() = default;

    /// The page starts hidden, and must not outlive `parent`.
    virtual std::unique_ptr<BrowserPage> createPage(QWidget& parent, WebView::Handlers handlers) = 0;
};

} // namespace tobuna

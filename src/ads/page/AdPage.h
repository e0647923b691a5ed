#pragma once

#include "ads/AdContext.h"

namespace tobuna {

/// One page of the app server in a web view of its own, with the two rules that every in-house ad shares:
/// the title tells an ad from an error page, and a tap on the page as it was loaded leaves for the system's
/// browser. Destroying it disposes of the view.
class AdPage {
public:
    /// The first two may destroy the page.
    struct Handlers {
        std::function<void()> onComplete;
        std::function<void()> onError;
        /// False keeps a navigation to this address inside the view.
        std::function<bool(const QString& target)> mayClickOut;
    };

    AdPage(const AdContext& context, QString adUrl, QSize size, Handlers handlers);
    AdPage(const AdPage&) = delete;
    AdPage& operator=(const AdPage&) = delete;

    /// Loads the address with a fresh cache-buster and then `queryTail`. False when that cannot be started.
    [[nodiscard]] bool load(const QString& queryTail = {});

    /// False for an empty title and for one that reads like a server's error page.
    bool hasAcceptableTitle() const;

    /// Puts the page on the screen, unless it would hide the saved-data store's message.
    void show(const QRect& rect) const;

    WebView& view() const { return *webView_; }

private:
    bool onWebViewLocChanging(const QString& target) const;

    const AdContext& context_;
    QString adUrl_;
    /// The address of the last load.
    QString adUrl_ram_;
    std::function<bool(const QString&)> mayClickOut_;
    std::unique_ptr<WebView> webView_;
    Subscription dbErrorHook_;
};

} // namespace tobuna

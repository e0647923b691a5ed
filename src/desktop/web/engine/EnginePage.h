#pragma once

#include "desktop/web/Browser.h"
#include "desktop/web/engine/QuietPage.h"

#include <QTimer>
#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;
class QWebEngineNewWindowRequest;

namespace tobuna {

/// A page of Qt WebEngine, made to report as the game expects: an abandoned load is no error, a page without
/// a title has none, and the address that was asked for reads back letter for letter.
class EnginePage final : public BrowserPage {
public:
    EnginePage(QWebEngineProfile& profile, QWidget& parent, WebView::Handlers handlers);

    void load(const QString& url) override;
    void stop() override;
    QString title() const override { return title_; }
    QString location() const override { return spell(page_.url()); }
    void place(const QRect& geometry, double zoom, bool visible) override;

private:
    void onNavigation(QWebEngineNavigationRequest& request);
    void onNewWindow(const QWebEngineNewWindowRequest& request);
    void onLoading(const QWebEngineLoadingInfo& info);
    bool mayGoTo(const QUrl& target) const;
    void readTitleAndComplete();
    void report(const std::function<void()>& handler);
    void dropReports();
    QString spell(const QUrl& url) const;

    WebView::Handlers handlers_;
    /// The address of the last load, as it was handed in and as the engine has rewritten it.
    QString asked_;
    std::optional<QUrl> askedInEngine_;
    QString title_;
    double zoom_ = 1;
    std::function<void()> pendingReport_;

    QuietPage page_;
    QWebEngineView view_;
    // These two go first, so that nothing the engine says while it closes the page arrives here.
    QTimer delivery_;
    /// Lives as long as the title that the engine is being asked for is wanted.
    std::shared_ptr<bool> titleWanted_;
};

} // namespace tobuna

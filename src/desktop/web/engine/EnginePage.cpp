#include "desktop/web/engine/EnginePage.h"

#include "desktop/net/WebAddress.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>

#include <utility>

namespace tobuna {

namespace {

/// Runs when a page has loaded. It gives the title, and a page without a background the usual white.
constexpr auto LOADED_PAGE_SCRIPT = R"({
    const isBare = style => style.backgroundColor == 'rgba(0, 0, 0, 0)' && style.backgroundImage == 'none';
    if (document.body && [document.documentElement, document.body].every(e => isBare(getComputedStyle(e)))) {
        document.documentElement.style.backgroundColor = 'white';
    }
    document.title
})";

} // namespace

EnginePage::EnginePage(QWebEngineProfile& profile, QWidget& parent, WebView::Handlers handlers)
    : handlers_(std::move(handlers)), page_(&profile), view_(&parent) {
    view_.hide();
    view_.setPage(&page_);
    // The engine draws a page only once it is on the screen, and fills the view with this until then.
    page_.setBackgroundColor(Qt::transparent);
    view_.setContextMenuPolicy(Qt::PreventContextMenu);

    delivery_.setSingleShot(true);
    delivery_.callOnTimeout([this] { std::exchange(pendingReport_, nullptr)(); });
    QObject::connect(&page_, &QWebEnginePage::navigationRequested, &delivery_,
                     [this](QWebEngineNavigationRequest& request) { onNavigation(request); });
    QObject::connect(&page_, &QWebEnginePage::newWindowRequested, &delivery_,
                     [this](const QWebEngineNewWindowRequest& request) { onNewWindow(request); });
    QObject::connect(&page_, &QWebEnginePage::loadingChanged, &delivery_,
                     [this](const QWebEngineLoadingInfo& info) { onLoading(info); });
    QObject::connect(&page_, &QWebEnginePage::renderProcessTerminated, &delivery_,
                     [this] { report(handlers_.onError); });
}

void EnginePage::load(const QString& url) {
    dropReports();
    asked_ = url;
    askedInEngine_.reset();
    page_.load(QUrl(url));
}

void EnginePage::stop() {
    page_.triggerAction(QWebEnginePage::Stop);
    dropReports();
}

void EnginePage::place(const QRect& geometry, double zoom, bool visible) {
    zoom_ = zoom;
    page_.setZoomFactor(zoom);
    view_.setGeometry(geometry);
    view_.setVisible(visible);
}

void EnginePage::onNavigation(QWebEngineNavigationRequest& request) {
    if (!request.isMainFrame()) {
        return;
    }
    if (request.navigationType() == QWebEngineNavigationRequest::TypedNavigation) {
        // Only this class types addresses.
        askedInEngine_ = askedInEngine_.value_or(request.url());
    } else if (!mayGoTo(request.url())) {
        request.reject();
    }
}

// No window opens: a tapped link that asks for one is a link like any other.
void EnginePage::onNewWindow(const QWebEngineNewWindowRequest& request) {
    if (request.isUserInitiated() && mayGoTo(request.requestedUrl())) {
        report([this, target = request.requestedUrl()] { page_.load(target); });
    }
}

bool EnginePage::mayGoTo(const QUrl& target) const {
    return isWebAddress(target) && handlers_.onLocationChanging(spell(target));
}

void EnginePage::onLoading(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        // The engine forgets the zoom when it changes the page's process.
        page_.setZoomFactor(zoom_);
        readTitleAndComplete();
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        report(handlers_.onError);
    }
}

// The engine's own title falls back on the address, by which a page without one would pass as an ad.
void EnginePage::readTitleAndComplete() {
    titleWanted_ = std::make_shared<bool>();
    page_.runJavaScript(LOADED_PAGE_SCRIPT, QWebEngineScript::ApplicationWorld,
                        [this, wanted = std::weak_ptr(titleWanted_)](const QVariant& title) {
                            if (!wanted.expired()) {
                                title_ = title.toString();
                                report(handlers_.onComplete);
                            }
                        });
}

// Reports leave the engine's own calls behind, because their receiver may destroy the page.
void EnginePage::report(const std::function<void()>& handler) {
    titleWanted_.reset();
    pendingReport_ = handler;
    delivery_.start();
}

void EnginePage::dropReports() {
    titleWanted_.reset();
    delivery_.stop();
}

QString EnginePage::spell(const QUrl& url) const {
    return url == askedInEngine_ ? asked_ : url.toString(QUrl::FullyEncoded);
}

} // namespace tobuna

#include "desktop/web/DesktopWebViews.h"

#include "desktop/ProgramTree.h"
#include "desktop/net/WebAddress.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <unistd.h>

#include <iostream>

namespace tobuna {

namespace {

/// The engine reads these as it starts.
void configureBrowserEngine() {
    // A GPU gains a few still pages nothing, and without one the whole window would go through software
    // OpenGL.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --process-per-site --log-level=3 " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    // This report describes the shared OpenGL context, and crashes when there is none.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (geteuid() == 0) {
        // The sandbox refuses to run as root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

void printOnlyFailures(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

std::unique_ptr<Browser> startBrowser(const QString& modulePath) {
    configureBrowserEngine();
    QLibrary module(modulePath);
    std::unique_ptr<Browser> browser;

    // The engine warns that it has no OpenGL, which is as intended.
    const QtMessageHandler usual = qInstallMessageHandler(printOnlyFailures);
    if (auto* start = reinterpret_cast<Browser::Entry*>(module.resolve(Browser::ENTRY_NAME))) {
        start(browser);
    }
    qInstallMessageHandler(usual);

    if (!browser) {
        qWarning("No web pages can be shown: %s", qUtf8Printable(module.errorString()));
    }
    return browser;
}

} // namespace

/// Keeps the view's place in stage units, and has a page of the engine from its first load on.
class DesktopWebViews::View final : public WebView {
public:
    View(DesktopWebViews& owner, QSize size, Handlers handlers)
        : owner_(owner), handlers_(std::move(handlers)), rect_(QPoint(), size),
          resized_(owner.window_.onResize.connect([this] { place(); })) {}

    bool load(const QString& url) override {
        if (!isWebAddress(QUrl(url))) {
            return false;
        }
        if (owner_.firstPicture_.isShown()) {
            return loadInEngine(url);
        }
        waitingLoad_ = owner_.firstPicture_.onShown.connect([this, url] {
            if (!loadInEngine(url)) {
                // A copy, because the report may destroy this view.
                const auto onError = handlers_.onError;
                onError();
            }
        });
        return true;
    }

    void stop() override {
        waitingLoad_.reset();
        if (page_) {
            page_->stop();
        }
    }

    QString title() const override { return page_ ? page_->title() : QString(); }
    QString location() const override { return page_ ? page_->location() : QString(); }

    void show(const QRect& rect) override {
        rect_ = rect;
        shown_ = true;
        place();
    }

    void park() override {
        shown_ = false;
        place();
    }

private:
    bool loadInEngine(const QString& url) {
        if (!owner_.browser()) {
            return false;
        }
        if (!page_) {
            page_ = owner_.browser()->createPage(owner_.window_, handlers_);
            place();
        }
        page_->load(url);
        return true;
    }

    void place() {
        if (page_) {
            const QTransform toWindow = owner_.window_.stageToWidget();
            page_->place(toWindow.mapRect(rect_), toWindow.m11(), shown_);
        }
    }

    DesktopWebViews& owner_;
    Handlers handlers_;
    QRect rect_;
    bool shown_ = false;
    std::unique_ptr<BrowserPage> page_;
    Subscription waitingLoad_;
    Subscription resized_;
};

QString DesktopWebViews::moduleBesideProgram() {
    return inProgramTree(TOBUNA_BROWSER_MODULE);
}

std::unique_ptr<WebView> DesktopWebViews::create(QSize size, WebView::Handlers handlers) {
    return std::make_unique<View>(*this, size, std::move(handlers));
}

Browser* DesktopWebViews::browser() {
    if (!browser_) {
        browser_ = startBrowser(modulePath_);
    }
    return browser_->get();
}

} // namespace tobuna

#pragma once

#include "platform/WebView.h"
#include "runtime/Timers.h"

#include <QStringList>

#include <map>
#include <vector>

namespace tobuna::test {

class FakeWebViews;

/// A web view whose page is nothing but a title.
class FakeWebView final : public WebView {
public:
    FakeWebView(FakeWebViews& owner, Handlers handlers);
    ~FakeWebView() override;

    bool load(const QString& url) override;
    void stop() override { delivery_.reset(); }
    QString title() const override { return title_; }
    QString location() const override { return location_; }
    void show(const QRect& rect) override { shownAt = rect; }
    void park() override { shownAt.reset(); }

    /// Report by hand. Either may destroy the view.
    void complete(const QString& title);
    void fail() const;

    /// Follows a link of the page; true when the view went there.
    bool navigate(const QString& target);

    /// Nothing while the view is parked.
    std::optional<QRect> shownAt;

private:
    FakeWebViews& owner_;
    Handlers handlers_;
    QString title_;
    QString location_;
    Subscription delivery_;
};

/// Web views whose pages the test writes, path by path. The reports arrive on the game's timers; a path
/// without a page gives a page error, and an address without a host is refused.
class FakeWebViews final : public WebViews {
public:
    static constexpr auto FOOTER = "/ad/vimu/vimu_fotter.php";
    static constexpr auto RECTANGLE = "/ad/vimu/vimu_600_500.php";
    static constexpr auto FULL_SCREEN = "/app_cm/300x250_disp_ver2.php";
    static constexpr auto WALL = "/prof/index_ver3.php";

    explicit FakeWebViews(Timers& timers) : timers_(timers) {}

    std::unique_ptr<WebView> create(QSize size, WebView::Handlers handlers) override;

    /// These hold for every later load of the path.
    void serve(const QString& path, const QString& title = "おしらせ", Millis delay = 1);
    void fail(const QString& path);
    void hang(const QString& path);

    /// The whole addresses loaded from this path so far.
    QStringList loadsOf(const QString& path) const;

    /// The views that exist, oldest first.
    const std::vector<FakeWebView*>& views() const { return views_; }
    /// The paths of the pages on the screen.
    QStringList shownPaths() const;
    /// The view that holds this path, one on the screen first. Throws std::out_of_range when there is none.
    FakeWebView& viewOf(const QString& path) const;

private:
    friend class FakeWebView;

    struct Page {
        /// Nothing for a page error.
        std::optional<QString> title;
        /// Nothing for a server that never answers.
        std::optional<Millis> delay = 1;
    };

    Timers& timers_;
    std::map<QString, Page> pages_;
    std::multimap<QString, QString> loads_;
    std::vector<FakeWebView*> views_;
};

} // namespace tobuna::test

/*
 * Imitates page loads without a network. A load is filed under the path of its address, and the
 * page set for that path decides whether a timer later brings a title, an error or nothing at all.
 * Views add themselves to their owner's list when built and leave it when destroyed, so the owner
 * must outlive them.
 */
#include "support/FakeWebViews.h"

#include <QUrl>

#include <stdexcept>

namespace tobuna::test {

FakeWebView::FakeWebView(FakeWebViews& owner, Handlers handlers)
    : owner_(owner), handlers_(std::move(handlers)) {
    owner_.views_.push_back(this);
}

FakeWebView::~FakeWebView() {
    std::erase(owner_.views_, this);
}

bool FakeWebView::load(const QString& url) {
    // Comes before the address is checked, so a refused load also drops the delivery still
    // pending, while location_ keeps the old address.
    stop();
    const QUrl address(url);
    if (address.host().isEmpty()) {
        return false;
    }
    location_ = url;
    owner_.loads_.emplace(address.path(), url);
    // For an unknown path operator[] makes a default page, with no title and a delay of 1, which
    // ends in an error. The timer holds a copy, so a later serve or fail does not alter a load
    // under way.
    if (const auto page = owner_.pages_[address.path()]; page.delay) {
        delivery_ =
            owner_.timers_.after(*page.delay, [this, page] { page.title ? complete(*page.title) : fail(); });
    }
    return true;
}

void FakeWebView::complete(const QString& title) {
    title_ = title;
    // Calls a copy of the handler, because the report may destroy this view, and handlers_ with
    // it, while the handler is still running.
    std::function(handlers_.onComplete)();
}

void FakeWebView::fail() const {
    std::function(handlers_.onError)();
}

bool FakeWebView::navigate(const QString& target) {
    if (!handlers_.onLocationChanging(target)) {
        return false;
    }
    location_ = target;
    return true;
}

std::unique_ptr<WebView> FakeWebViews::create(QSize /*size*/, WebView::Handlers handlers) {
    return std::make_unique<FakeWebView>(*this, std::move(handlers));
}

void FakeWebViews::serve(const QString& path, const QString& title, Millis delay) {
    pages_[path] = {title, delay};
}

void FakeWebViews::fail(const QString& path) {
    pages_[path] = {};
}

void FakeWebViews::hang(const QString& path) {
    // Without a delay no timer is set, so load returns true and no report follows.
    pages_[path] = {std::nullopt, std::nullopt};
}

QStringList FakeWebViews::loadsOf(const QString& path) const {
    QStringList found;
    // A multimap keeps equal keys in the order of insertion, so the addresses come out oldest
    // first.
    for (auto [load, end] = loads_.equal_range(path); load != end; ++load) {
        found.append(load->second);
    }
    return found;
}

QStringList FakeWebViews::shownPaths() const {
    QStringList paths;
    for (const FakeWebView* view : views_) {
        if (view->shownAt) {
            paths.append(QUrl(view->location()).path());
        }
    }
    return paths;
}

FakeWebView& FakeWebViews::viewOf(const QString& path) const {
    FakeWebView* found = nullptr;
    for (FakeWebView* view : views_) {
        // The first match stands unless a later one is on the screen; of several on the screen,
        // the last wins.
        if (QUrl(view->location()).path() == path && (!found || view->shownAt)) {
            found = view;
        }
    }
    if (!found) {
        throw std::out_of_range("No web view holds " + path.toStdString());
    }
    return *found;
}

} // namespace tobuna::test

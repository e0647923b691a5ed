/*
 * Wraps a web view for one ad address, giving each load its own cache-buster and deciding which
 * navigations go to the system's browser. The saved-data error message takes precedence: the event
 * parks a visible page, and the flag stops a later show.
 */
#include "ads/page/AdPage.h"

#include "core/DbErrorScreen.h"
#include "services/CacheBuster.h"

#include <algorithm>
#include <array>

namespace tobuna {

namespace {

// Matched with case and anywhere in the title: "404 Not Found" is refused, and so is "Notice".
constexpr std::array ERROR_PAGE_WORDS{"404", "Not", "ページが"};

} // namespace

AdPage::AdPage(const AdContext& context, QString adUrl, QSize size, Handlers handlers)
    : context_(context), adUrl_(std::move(adUrl)), mayClickOut_(std::move(handlers.mayClickOut)),
      webView_(context.webViews.create(
          size,
          {
              .onComplete = std::move(handlers.onComplete),
              .onError = std::move(handlers.onError),
              .onLocationChanging = [this](const QString& target) { return onWebViewLocChanging(target); },
          })),
      dbErrorHook_(
          context.stage.addEventListener(DbErrorScreen::SHOWN_EVENT_NAME, [this] { webView_->park(); })) {}

bool AdPage::load(const QString& queryTail) {
    // Remembered before loading, because the navigation check compares against it. The base
    // address must already have a query, as the cache-buster follows an ampersand.
    adUrl_ram_ = adUrl_ + '&' + cacheBuster(context_.random) + queryTail;
    return webView_->load(adUrl_ram_);
}

void AdPage::show(const QRect& rect) const {
    if (!context_.state.dbErrorFlg) {
        webView_->show(rect);
    }
}

bool AdPage::hasAcceptableTitle() const {
    const QString title = webView_->title();
    return !title.isEmpty() &&
           std::ranges::none_of(ERROR_PAGE_WORDS, [&](const char* word) { return title.contains(word); });
}

bool AdPage::onWebViewLocChanging(const QString& target) const {
    // Once the view has moved on to another address, its further navigation stays inside.
    const bool leavesOwnPage = webView_->location() == adUrl_ram_ && target != adUrl_ram_ && target != adUrl_;
    if (!leavesOwnPage || !mayClickOut_(target)) {
        return true;
    }
    context_.device.openUrl(target);
    // False cancels the navigation, so the ad stays in place while the browser opens the target.
    return false;
}

} // namespace tobuna

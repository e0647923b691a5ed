/*
 * Runs one cover page from start to report: it creates the web view on demand, loads it or shows a
 * kept page, and judges the result by its title. The started and good-page flags are separate, so
 * a page that finishes after being parked is kept without appearing.
 */
#include "ads/cover/CoverPage.h"

namespace tobuna {

CoverPage::CoverPage(const AdContext& context, QString adUrl, const QRect& rect, Reports reports)
    : context_(context), adUrl_(std::move(adUrl)), rect_(rect), reports_(std::move(reports)) {}

void CoverPage::_start() {
    StartFlg_ = true;
    _createWebView();
    if (compFlg_) {
        show();
    } else if (!page_->load()) {
        onError();
    }
}

void CoverPage::park() {
    StartFlg_ = false;
    if (page_) {
        page_->view().park();
    }
}

void CoverPage::_deleteWebView() {
    StartFlg_ = false;
    // Must go with the view, or the next start would show a new view that has loaded nothing.
    compFlg_ = false;
    page_.reset();
}

void CoverPage::_createWebView() {
    if (page_) {
        return;
    }
    page_.emplace(context_, adUrl_, rect_.size(),
                  AdPage::Handlers{
                      .onComplete = [this] { onComplete(); },
                      .onError = [this] { onError(); },
                      .mayClickOut = [this](const QString& target) { return mayClickOut(target); },
                  });
}

void CoverPage::show() {
    page_->show(rect_);
    reports_._complete();
}

void CoverPage::onComplete() {
    if (!page_->hasAcceptableTitle()) {
        onError();
        return;
    }
    compFlg_ = true;
    if (StartFlg_) {
        show();
    }
}

void CoverPage::onError() {
    compFlg_ = false;
    page_->view().park();
    // Comes last because the report may delete page_, as the full-screen ad does.
    reports_._error();
}

bool CoverPage::mayClickOut(const QString& target) const {
    const QString& passThroughHost = context_.settings.passThroughHost;
    // Until a good page is in, navigation stays inside the view. The empty test is needed because
    // a QString contains the empty string, which would keep all links inside.
    return compFlg_ && (passThroughHost.isEmpty() || !target.contains(passThroughHost));
}

} // namespace tobuna

/*
 * Runs one ad page through the states None, Loading, Loaded and Failed and decides when it is on
 * the stage. _reload() begins a load, whose end arrives at onConmplete() or onWebViewError(); the
 * page is then shown, parked or failed, depending on StartFlg_, chudanFlg_ and isCovered(). A
 * ten-second timer drives retries and periodic reloads. It ends itself once the shared chudanFlg
 * is set, so _start() or _onActive() has to set it going again.
 */
#include "ads/unit/Ad.h"

#include "ads/AdManager.h"

#include <QUrl>

#include <stdexcept>

namespace tobuna {

namespace {

constexpr int TICK_SEC = 10;
constexpr int MIN_RELOAD_SEC = 30;
/// A load of this age counts as hanging and may be replaced.
constexpr Millis HANGING_LOAD_AGE = 5000;
/// A placement further up or left than this is no place on the stage.
constexpr int MIN_PLACEMENT = -200;

} // namespace

Ad::Ad(AdManager& adManager, QString url, int reload_sec, QSize pageSize)
    : adManager_(adManager), context_(adManager.context()), adUrl_(std::move(url)), pageSize_(pageSize),
      reloadTicks_(reload_sec / TICK_SEC) {
    // Rounding down to whole ticks turns 45 seconds into 4 ticks, a reload after about 40; the
    // minimum keeps reloadTicks_ at 3 or more.
    if (reload_sec < MIN_RELOAD_SEC) {
        throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    }
    createWebView();
}

void Ad::_start(const DisplayObject& obj) {
    _set_position(obj);
    _start();
}

void Ad::_start() {
    if (placement_.x() < MIN_PLACEMENT || placement_.y() < MIN_PLACEMENT || placement_.isEmpty()) {
        return;
    }
    StartFlg_ = true;
    if (needsPage()) {
        createWebView();
        _reload();
    } else if (is_conmplete() && !isCovered()) {
        show();
    } else if (is_conmplete()) {
        chudanFlg_ ? webview_stop() : _chudan();
    }
    runTimer();
}

void Ad::_stop() {
    // The timer goes on, so that a failed page is ready again by the next start.
    StartFlg_ = false;
    chudanFlg_ = false;
    webview_stop();
}

void Ad::_chudan() {
    if (adManager_.fukki_no_ad) {
        deleteWebView();
    } else {
        webview_stop();
    }
    chudanFlg_ = StartFlg_;
}

void Ad::_onActive() {
    chudanFlg_ = false;
    // _chudan() may have dropped the web view and left the state at None; the new one is then
    // parked and gets its load from _reload() below.
    createWebView();
    if (StartFlg_ && is_conmplete()) {
        show();
    } else {
        webview_stop();
    }
    if (StartFlg_) {
        if (needsPage()) {
            _reload();
        }
        runTimer();
    }
}

void Ad::_reload() {
    timerCnt_ = 0;
    if (!page_) {
        return;
    }
    const Millis now = context_.stage.clock().millis();
    // A load begun 4999 ms ago is left to finish, one begun 5000 ms ago is stopped and replaced;
    // timerCnt_ restarts in either case.
    if (load_time_) {
        if (now - *load_time_ < HANGING_LOAD_AGE) {
            return;
        }
        page_->view().stop();
    }
    state_ = PageState::Loading;
    load_time_ = now;
    if (!page_->load("&ad_id=" + QString::fromLatin1(QUrl::toPercentEncoding(adManager_.ad_id)))) {
        failPage();
    }
}

void Ad::_reload_sec_over() {
    if (needsPage() || timerCnt_ >= reloadTicks_) {
        _reload();
    }
}

void Ad::_set_position(const DisplayObject& obj) {
    _set_position_old(obj.globalBounds());
}

void Ad::_set_position_old(const QRectF& placement) {
    placement_ = QRect(static_cast<int>(placement.x()), static_cast<int>(placement.y()),
                       static_cast<int>(placement.width()), static_cast<int>(placement.height()));
    if (StartFlg_ && is_conmplete() && !chudanFlg_) {
        show();
    } else {
        webview_stop();
    }
}

void Ad::_setOnlyDisplayFotter() {
    const double width = context_.state.displayWidth;
    // The displayed area is centred on the stage: with a stage 1000 high of which 800 is
    // displayed, its bottom edge lies at 900.
    const double bottom = (Stage::HEIGHT + context_.state.displaynHeight) / 2.0;
    const double height = pageSize_.height();
    _set_position_old({(Stage::WIDTH - width) / 2, bottom - height, width, height});
}

void Ad::createWebView() {
    if (page_) {
        return;
    }
    page_.emplace(context_, adUrl_, pageSize_,
                  AdPage::Handlers{
                      .onComplete = [this] { onConmplete(); },
                      .onError = [this] { onWebViewError(); },
                      .mayClickOut =
                          [this](const QString& target) {
                              // False until the page is Loaded, so an address opened during the
                              // load is no tap.
                              return is_conmplete() && !adManager_.adNG.staysInView(target);
                          },
                  });
}

void Ad::deleteWebView() {
    page_.reset();
    state_ = PageState::None;
    load_time_.reset();
}

void Ad::show() {
    page_->show(placement_);
}

void Ad::webview_stop() {
    if (page_) {
        page_->view().park();
    }
}

void Ad::failPage() {
    state_ = PageState::Failed;
    webview_stop();
}

void Ad::onConmplete() {
    load_time_.reset();
    // _reload() sets Loading first, so a completion that finds the page still Loaded was not
    // preceded by a new load; with an empty title it is ignored and the page stays as it is.
    if (is_conmplete() && page_->view().title().isEmpty()) {
        return;
    }
    // An error reported earlier in the same load keeps the page Failed even when a completion
    // follows.
    if (state_ == PageState::Failed || !page_->hasAcceptableTitle()) {
        failPage();
        return;
    }
    adManager_.checkOKFlg = true;
    state_ = PageState::Loaded;
    if (!StartFlg_ || chudanFlg_) {
        webview_stop();
    } else if (isCovered()) {
        _chudan();
    } else {
        show();
    }
}

void Ad::onWebViewError() {
    load_time_.reset();
    if (!is_conmplete()) {
        failPage();
    }
}

void Ad::runTimer() {
    if (!timer_.active()) {
        timer_ = context_.stage.timers().every(TICK_SEC * MILLIS_PER_SECOND, [this] { play_loop(); });
    }
}

void Ad::play_loop() {
    if (context_.state.chudanFlg) {
        timer_.reset();
        return;
    }
    ++timerCnt_;
    // A failed page is tried again at each tick, started or not; a good one is replaced only while
    // started, once the period is over.
    if (page_ && (state_ == PageState::Failed || (StartFlg_ && timerCnt_ >= reloadTicks_))) {
        _reload();
    }
}

bool Ad::isCovered() const {
    return adManager_._is_disp_jishaZengamen() || adManager_._is_disp_jishaWall() ||
           (shurui == Shurui::Ordinary && adManager_._is_disp_interAdMC());
}

} // namespace tobuna

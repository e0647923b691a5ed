#pragma once

#include "ads/page/AdPage.h"

#include <optional>

namespace tobuna {

class AdManager;

/// A banner or rectangle ad: one page of the app server in a rectangle of the stage. It loads out of sight,
/// shows while it is started, loaded and not covered by another ad, is replaced every reload period, and
/// after a failure hides and tries again at the next tick. The first good page of any unit opens the review
/// gate.
class Ad {
public:
    enum class Shurui { Ordinary, Interstitial };

    /// Loads nothing yet. Throws std::invalid_argument for a reload period under 30 seconds.
    Ad(AdManager& adManager, QString url, int reload_sec, QSize pageSize);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    /// The interstitial's own unit is not covered by the interstitial.
    Shurui shurui = Shurui::Ordinary;

    /// Does nothing while the placement is empty or far off the stage.
    void _start();
    /// Starts over a placeholder, which may be invisible.
    void _start(const DisplayObject& obj);
    void _stop();

    /// Hides the unit until _onActive(). Before a network video it gives up its web view as well.
    void _chudan();
    void _onActive();

    /// Starts a load, unless one that is younger than five seconds is still running.
    void _reload();
    /// Loads when the page is missing, failed or older than the reload period.
    void _reload_sec_over();
    bool is_conmplete() const { return state_ == PageState::Loaded; }

    void _set_position(const DisplayObject& obj);
    void _set_position_old(const QRectF& placement);
    /// Places the unit along the bottom edge of the displayed area.
    void _setOnlyDisplayFotter();

private:
    enum class PageState { None, Loading, Loaded, Failed };

    void createWebView();
    void deleteWebView();
    void show();
    void webview_stop();
    void failPage();
    void onConmplete();
    void onWebViewError();
    void runTimer();
    void play_loop();
    bool needsPage() const { return state_ == PageState::None || state_ == PageState::Failed; }
    bool isCovered() const;

    AdManager& adManager_;
    const AdContext& context_;
    QString adUrl_;
    QSize pageSize_;
    int reloadTicks_;

    QRect placement_;
    PageState state_ = PageState::None;
    bool StartFlg_ = false;
    bool chudanFlg_ = false;
    /// When the load in flight began.
    std::optional<Millis> load_time_;
    /// Ticks since the last call of _reload().
    int timerCnt_ = 0;

    std::optional<AdPage> page_;
    Subscription timer_;
};

} // namespace tobuna

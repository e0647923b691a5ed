/*
 * Shows a loading animation over the game until the page reports, then swaps it for the framed
 * page. Success, failure and timeout are told to the host separately, except that a timeout counts
 * as a close.
 */
#include "ads/cover/Zengamen.h"

#include "core/DisplaySize.h"

namespace tobuna {

namespace {

constexpr QRect FULL_SCREEN_PAGE{80, 431, 480, 400};
constexpr Millis FULL_SCREEN_TIMEOUT = 3000;

} // namespace

Zengamen::Zengamen(const AdContext& context, const AdAddresses& addresses)
    : MovieClip(context.stage.library(), "Zengamen"), context_(context),
      adZengamen_(context, addresses.fullScreen(fillingSize(context.device.info())), FULL_SCREEN_PAGE,
                  {._complete = [this] { _complete(); }, ._error = [this] { _error(); }}),
      closePress_(child("ad_waku.close_btn").onPress.connect([this](const auto&) { call_zengamen_stop(); })) {
}

void Zengamen::set_alpha(double haikei_alpha) {
    child<DisplayObject>("haikei").alpha = haikei_alpha;
}

void Zengamen::_start() {
    setLoading(true);
    context_.root.addChild(shared_from_this());
    // Armed before the page starts, because a load that fails at once reports inside that call,
    // and leaving must find the timer to cancel it.
    timer_ = context_.stage.timers().after(FULL_SCREEN_TIMEOUT, [this] { call_zengamen_stop(); });
    adZengamen_._start();
}

void Zengamen::call_zengamen_stop() {
    leave();
    context_.host.call_zengamen_stop();
}

void Zengamen::_complete() {
    // Without this the timeout would close a page that is already showing.
    timer_.reset();
    setLoading(false);
    context_.host.call_zengamen_ok();
}

void Zengamen::_error() {
    leave();
    context_.host.call_zengamen_ng();
}

void Zengamen::setLoading(bool loading) {
    child("ad_waku").visible = !loading;
    MovieClip& animation = clip("loading");
    animation.visible = loading;
    loading ? animation.play() : animation.stop();
}

// The shared exit of closing and failing. It runs before the host is told, so the host finds the
// ad no longer displayed.
void Zengamen::leave() {
    timer_.reset();
    adZengamen_._stop();
    removeFromParent();
}

} // namespace tobuna

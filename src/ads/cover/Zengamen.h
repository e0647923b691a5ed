#pragma once

#include "ads/cover/AdZengamen.h"
#include "ads/page/AdAddresses.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The full-screen ad: the screen dims while a page loads, and the page then shows in a frame with a close
/// button. When the page fails or is not there within three seconds, the ad leaves by itself.
class Zengamen final : public MovieClip {
public:
    static constexpr double DEFAULT_ALPHA = 0.6;

    Zengamen(const AdContext& context, const AdAddresses& addresses);

    /// The opacity of the background.
    void set_alpha(double haikei_alpha);

    /// Puts the ad on top of the root. It has failed on return when the load could not be started.
    void _start();
    void call_zengamen_stop();

    bool isDisplayed() const { return adZengamen_.isStarted(); }

private:
    void _complete();
    void _error();
    void setLoading(bool loading);
    void leave();

    const AdContext& context_;
    AdZengamen adZengamen_;
    Subscription timer_;
    Subscription closePress_;
};

} // namespace tobuna

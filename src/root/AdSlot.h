#pragma once

#include "runtime/clip/MovieClip.h"

namespace tobuna {

class Ad;
class AdManager;

/// The place of the rectangle ad in a result pop-up: the children `ad`, `adBack` and `adWaku`. While the
/// review gate is closed, as it always is offline, a picture stands there instead.
class AdSlot {
public:
    AdSlot(MovieClip& pop, const AdManager& adManager, Ad& unit)
        : pop_(pop), adManager_(adManager), unit_(unit) {}

    /// For the start of the pop-up's opening, so that a fresh page is there by the time of showAD().
    void prepare();
    /// Starts the ad or, while the gate is closed, shows `fallback` with its top edge at the y `top`.
    void showAD(const PicturePtr& fallback, double top, double height);
    void removeFallback();

    /// The ad's web view lies over everything, so it is stopped while another pop-up is open.
    void stop();
    /// Whatever the gate says: the unit shows only once it has a page.
    void start();

    double frameHeight() const { return pop_.child("adWaku").height(); }

private:
    MovieClip& pop_;
    const AdManager& adManager_;
    Ad& unit_;
    std::shared_ptr<DisplayObject> altImage_;
};

} // namespace tobuna

/*
 * Fills the slot with the ad or with a picture, as sinsaCheck() decides. prepare() sets the
 * visibility of the parts and asks the unit to reload, and showAD() later starts the unit or adds
 * the picture. Each of the two asks the gate for itself.
 */
#include "root/AdSlot.h"

#include "ads/AdManager.h"
#include "root/FramedPicture.h"

#include <utility>

namespace tobuna {
namespace {

constexpr int AD_BACK_OFFERED = 1;
constexpr int AD_BACK_NOT_OFFERED = 2;

} // namespace

void AdSlot::prepare() {
    const bool offered = adManager_.sinsaCheck();
    MovieClip& adBack = pop_.clip("adBack");
    adBack.gotoAndStop(offered ? AD_BACK_OFFERED : AD_BACK_NOT_OFFERED);
    adBack.visible = false;
    pop_.child("ad").visible = offered;
    pop_.child("adWaku").visible = offered;
    unit_._reload_sec_over();
}

void AdSlot::showAD(const PicturePtr& fallback, double top, double height) {
    if (adManager_.sinsaCheck()) {
        pop_.child("adBack").visible = true;
        // A held altImage_ means that a picture already stands there, so a repeated call adds no
        // second one until removeFallback() has cleared it.
        start();
    } else if (!altImage_) {
        altImage_ = std::make_shared<FramedPicture>(pop_.library(), fallback, top, height);
        altImage_->name = "altImage";
        pop_.addChildBelow(altImage_, pop_.child("adWaku"));
    }
}

void AdSlot::removeFallback() {
    if (const auto shown = std::exchange(altImage_, nullptr)) {
        shown->removeFromParent();
    }
}

void AdSlot::stop() {
    unit_._stop();
}

void AdSlot::start() {
    unit_._start(pop_.child("ad"));
}

} // namespace tobuna

#pragma once

#include "ads/unit/Ad.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The behaviour of the in-house interstitial, a rectangle ad with a close button over the whole app. Others
/// open it at a scene change and on a resume; it opens by itself, and pauses the music, when nobody has
/// touched the game for a while. It never opens while the review gate is closed.
class BaseInterAdMC : public MovieClip {
public:
    /// The clip's own unit, which loads its page at once.
    Ad& ad() { return ad_; }
    bool isDisplayed() const { return dispFlg_; }

    /// Open the ordinary and the idle look. False means that nothing was opened.
    virtual bool _start();
    virtual bool _start_houchi();

    /// Hides the clip, and resumes neither the banners nor the music.
    void _stop();

    void setHouchiOn(bool flg);
    /// The idle period is counted in frames, at the frame rate of this moment; 0 is never.
    void setHouchiDispSec(int sec);
    void setChudanFukkiOn(bool flg);
    bool getChudanFukkiOn() const;

    /// Restarts the timing of all three kinds of interstitial.
    void clear();

protected:
    /// The clip `symbol` must have the children "ad_dummy" and "close_btn".
    BaseInterAdMC(AdManager& adManager, const QString& symbol, const QString& url, int reload_sec);

private:
    enum class IdleSwitch { None, On, Off };

    void closeOtherAds();
    void open();
    void _tap();
    void _stop_and_ad_active();
    void idleStep();
    void applyIdleSwitch();
    bool isCountingIdleFrames() const;

    AdManager& adManager_;
    const AdContext& context_;
    const DisplayObject& ad_dummy_;
    Ad ad_;
    bool dispFlg_ = false;
    bool houtiDisp_ = false;
    /// What the next idle step has still to carry out.
    IdleSwitch change_flg_ = IdleSwitch::On;
    Subscription idleStep_;
};

} // namespace tobuna

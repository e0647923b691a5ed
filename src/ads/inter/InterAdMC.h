#pragma once

#include "ads/inter/BaseInterAdMC.h"

namespace tobuna {

/// The interstitial's clip, with one look for a scene change or a resume and one for the idle break.
class InterAdMC final : public BaseInterAdMC {
public:
    InterAdMC(AdManager& adManager, const QString& url, int reload_sec)
        : BaseInterAdMC(adManager, "InterAdMC", url, reload_sec) {}

    bool _start() override { return showLook(BaseInterAdMC::_start(), ORDINARY_FRAME); }
    bool _start_houchi() override { return showLook(BaseInterAdMC::_start_houchi(), IDLE_FRAME); }

private:
    static constexpr int ORDINARY_FRAME = 1;
    static constexpr int IDLE_FRAME = 2;

    bool showLook(bool opened, int frame) {
        if (opened) {
            gotoAndStop(frame);
        }
        return opened;
    }
};

} // namespace tobuna

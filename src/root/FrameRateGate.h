#pragma once

#include "platform/Clock.h"

namespace tobuna {

/// Tells when the device keeps its frame rate again after the work of a scene change: a share of the expected
/// frames must come within a window of time, and the window starts over until they do.
class FrameRateGate {
public:
    struct Rule {
        double share = 0.8;
        double seconds = 0.5;
    };

    void open(const Rule& rule, Millis now);
    void countFrame() { ++fpsCnt_; }
    /// Passes the gate or restarts the window, once enough frames have been counted.
    void judge(int fps, Millis now);

    bool passed() const { return fps_ok_flg_; }

private:
    Rule rule_;
    int fpsCnt_ = 0;
    Millis fpsCheckTime_ = 0;
    bool fps_ok_flg_ = false;
};

} // namespace tobuna

/*
 * Counts frames up to a target and then checks how long they took.
 */
#include "root/FrameRateGate.h"

#include <cmath>

namespace tobuna {

void FrameRateGate::open(const Rule& rule, Millis now) {
    rule_ = rule;
    fpsCnt_ = 0;
    fpsCheckTime_ = now;
    fps_ok_flg_ = false;
}

void FrameRateGate::judge(int fps, Millis now) {
    // At 24 frames a second the default rule gives 12 * 0.8 = 9.6, so judging starts at the tenth
    // frame, which must come within 500 ms.
    if (fpsCnt_ < std::trunc(fps * rule_.seconds) * rule_.share) {
        return;
    }
    if (static_cast<double>(now - fpsCheckTime_) <= MILLIS_PER_SECOND * rule_.seconds) {
        fps_ok_flg_ = true;
    } else {
        open(rule_, now);
    }
}

} // namespace tobuna

/*
 * Turns progress into a share of the way and interpolates by that share; at or beyond either end
 * it returns the end value itself without asking a curve.
 */
#include "runtime/Easing.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace tobuna {
namespace {

double shareAt(Easing easing, double progress) {
    static const QEasingCurve in(QEasingCurve::InQuad);
    static const QEasingCurve out(QEasingCurve::OutQuad);
    static const QEasingCurve inOut(QEasingCurve::InOutQuad);
    static const QEasingCurve back(QEasingCurve::OutBack);
    switch (easing) {
    case Easing::In:
        return in.valueForProgress(progress);
    case Easing::Out:
        return out.valueForProgress(progress);
    case Easing::InOut:
        return inOut.valueForProgress(progress);
    case Easing::Back:
        return back.valueForProgress(progress);
    case Easing::Hold:
        // The jump to the target comes from ease(), which bypasses this share once progress
        // reaches 1.
        return 0;
    case Easing::Linear:
        break;
    }
    return progress;
}

} // namespace

double ease(Easing easing, double from, double to, double progress) {
    if (progress <= 0) {
        return from;
    }
    // In at progress 0.5 gives a share of 0.25, so 10 to 20 yields 12.5.
    return progress >= 1 ? to : std::lerp(from, to, shareAt(easing, progress));
}

} // namespace tobuna

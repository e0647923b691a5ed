#pragma once

#include "core/MyUtil.h"

namespace tobuna {

/// A query part that differs from one request to the next, so that no cache can answer.
inline QString cacheBuster(Random& random) {
    constexpr int MAX_XRAM = 1000;
    return QString("xram=%1").arg(MyUtil::xGetRandom(random, 1, MAX_XRAM));
}

} // namespace tobuna

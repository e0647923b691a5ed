/*
 * Merges a new rectangle with the kept ones it meets.
 */
#include "runtime/render/Damage.h"

#include <algorithm>

namespace tobuna {

void Damage::add(QRect rect) {
    if (rect.isEmpty()) {
        return;
    }
    const auto overlaps = [&](const QRect& other) { return other.intersects(rect); };
    // The search starts over after a merge, because the grown rectangle may reach ones it missed
    // before.
    for (auto other = std::find_if(rects_.begin(), rects_.end(), overlaps); other != rects_.end();
         other = std::find_if(rects_.begin(), rects_.end(), overlaps)) {
        rect |= *other;
        rects_.erase(other);
    }
    rects_.push_back(rect);
}

} // namespace tobuna

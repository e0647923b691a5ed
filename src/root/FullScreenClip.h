#pragma once

#include "root/BasePop.h"
#include "runtime/Library.h"

namespace tobuna {

/// Makes a clip that is drawn as a full-screen pop-up is, just below a depth marker of `owner`, or on top
/// when `marker` is empty.
inline std::shared_ptr<MovieClip> addFullScreenClip(Sprite& owner, Library& library, const QString& symbol,
                                                    const QString& marker) {
    auto made = library.clip(symbol);
    made->y = BasePop::FULL_SCREEN_Y;
    if (marker.isEmpty()) {
        owner.addChild(made);
    } else {
        owner.addChildBelow(made, owner.child(marker));
    }
    return made;
}

} // namespace tobuna

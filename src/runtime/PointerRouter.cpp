/*
 * Finds the chain of objects under the pointer and notifies them from the innermost outwards.
 * Presses and releases update the hover state before they are delivered, so roll-outs come first.
 * hovered_ holds weak pointers and keeps nothing alive between events.
 */
#include "runtime/PointerRouter.h"

#include <algorithm>
#include <utility>

namespace tobuna {

void PointerRouter::press(QPointF point) {
    deliver(point, &Sprite::onPress);
}

void PointerRouter::move(QPointF point) {
    position_ = point;
    hover(chainAt(point));
}

void PointerRouter::release(QPointF point) {
    deliver(point, &Sprite::onRelease);
}

void PointerRouter::cancel() {
    hover({});
}

PointerRouter::Chain PointerRouter::chainAt(QPointF point) const {
    Chain chain;
    // The root ends the walk and is left out, so it gets no events from here.
    for (Sprite* object = root_.hitTest(point); object && object != &root_; object = object->parent()) {
        chain.push_back(std::static_pointer_cast<Sprite>(object->shared_from_this()));
    }
    return chain;
}

void PointerRouter::hover(const Chain& chain) {
    // The new chain is stored before any handler runs. Going from icon and button to button alone
    // rolls out just the icon.
    for (const auto& before : std::exchange(hovered_, {chain.begin(), chain.end()})) {
        const auto object = before.lock();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end()) {
            object->onRollOut.notify({object, position_});
        }
    }
}

void PointerRouter::deliver(QPointF point, Channel channel) {
    position_ = point;
    const Chain chain = chainAt(point);
    hover(chain);
    for (const auto& object : chain) {
        (*object.*channel).notify({chain.front(), point});
    }
}

} // namespace tobuna

#pragma once

#include "runtime/display/Sprite.h"

namespace tobuna {

/// Turns the movements of one pointer, in stage coordinates, into the press, release and roll-out events of
/// the display tree. A handler may change the tree as it likes: an event goes to the objects that were under
/// the pointer when it began, and keeps them alive until it is over.
class PointerRouter {
public:
    explicit PointerRouter(Sprite& root) : root_(root) {}

    QPointF position() const { return position_; }

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    /// The pointer is gone without a release: it has left the window, or the system took the touch.
    void cancel();

private:
    /// The objects under the pointer, the innermost first.
    using Chain = std::vector<std::shared_ptr<Sprite>>;
    using Channel = Signal<const PointerEvent&> Sprite::*;

    Chain chainAt(QPointF point) const;
    void hover(const Chain& chain);
    void deliver(QPointF point, Channel channel);

    Sprite& root_;
    QPointF position_;
    std::vector<std::weak_ptr<Sprite>> hovered_;
};

} // namespace tobuna

#pragma once

#include <QPointF>

#include <memory>

namespace tobuna {

class Sprite;

/// A press, a release or a roll-out of the one finger or mouse button that the game follows.
struct PointerEvent {
    /// The innermost object under the pointer that takes input; for a roll-out, the object that was left.
    std::weak_ptr<Sprite> target;
    /// In stage coordinates.
    QPointF position;
};

} // namespace tobuna

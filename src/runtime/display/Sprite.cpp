/*
 * Holds an ordered child list in step with each child's raw parent pointer: the list shares
 * ownership, and the pointer leads back up. Every insertion first goes through adopt(), which
 * detaches the object from its old parent. Drawing walks the list forwards and hit testing
 * backwards, so the object drawn last is asked first.
 */
#include "runtime/display/Sprite.h"

#include "runtime/AssetError.h"

#include <algorithm>
#include <utility>

namespace tobuna {

Sprite::~Sprite() {
    // Listeners hear of it while the children are still attached; afterwards, children that others
    // still own must lose their pointer to this sprite.
    onDestroy.notify();
    removeChildren();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> object) {
    adopt(*object);
    children_.push_back(std::move(object));
}

void Sprite::addChildBelow(std::shared_ptr<DisplayObject> object, const DisplayObject& sibling) {
    Q_ASSERT(sibling.parent_ == this);
    // Must precede placeOf(): if the object is already a child here, taking it out shifts the
    // list. With A, B, C, putting C below B first leaves A, B and then gives A, C, B.
    adopt(*object);
    children_.insert(placeOf(sibling), std::move(object));
}

void Sprite::addChildAbove(std::shared_ptr<DisplayObject> object, const DisplayObject& sibling) {
    Q_ASSERT(sibling.parent_ == this);
    adopt(*object);
    children_.insert(std::next(placeOf(sibling)), std::move(object));
}

void Sprite::removeChild(const DisplayObject& object) {
    if (object.parent_ != this) {
        return;
    }
    const auto place = placeOf(object);
    // Kept until the list is whole again, because its destructor may look at the tree.
    const auto removed = std::move(*place);
    children_.erase(place);
    removed->parent_ = nullptr;
}

void Sprite::removeChildren() {
    // The list is emptied first, and the old one lives until the loop ends, so no child dies
    // before all parent pointers are cleared.
    for (const auto& object : std::exchange(children_, {})) {
        object->parent_ = nullptr;
    }
}

DisplayObject* Sprite::findChild(QStringView path) const {
    // For "uiObj.yesButton" the dot is at 5, so "uiObj" is sought here and "yesButton" inside it.
    // The first child of that name decides; later namesakes are not tried.
    const qsizetype dot = path.indexOf('.');
    const QStringView first = dot < 0 ? path : path.first(dot);
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& object) { return object->name == first; });
    if (found == children_.end()) {
        return nullptr;
    }
    if (dot < 0) {
        return found->get();
    }
    const auto* holder = dynamic_cast<const Sprite*>(found->get());
    return holder ? holder->findChild(path.sliced(dot + 1)) : nullptr;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

QRectF Sprite::localBounds() const {
    QRectF all;
    for (const auto& object : children_) {
        all |= object->bounds();
    }
    return all;
}

void Sprite::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& object : children_) {
        object->draw(list, state);
    }
}

Sprite* Sprite::hitContent(QPointF point) {
    if (!inputEnabled) {
        return nullptr;
    }
    for (auto object = children_.rbegin(); object != children_.rend(); ++object) {
        // A sprite has no area of its own: even with inputAsWhole, some child must be hit.
        if (Sprite* target = (*object)->hitTest(point)) {
            return inputAsWhole ? this : target;
        }
    }
    return nullptr;
}

Sprite::Children::iterator Sprite::placeOf(const DisplayObject& object) {
    return std::find_if(children_.begin(), children_.end(),
                        [&](const auto& held) { return held.get() == &object; });
}

void Sprite::adopt(DisplayObject& object) {
    object.removeFromParent();
    object.parent_ = this;
}

void Sprite::throwMissingChild(const QString& path) const {
    throw AssetError(QString("the clip \"%1\" has no child \"%2\" of the expected kind").arg(name, path));
}

} // namespace tobuna

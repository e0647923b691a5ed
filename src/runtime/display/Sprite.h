#pragma once

#include "runtime/Signal.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/PointerEvent.h"

#include <vector>

namespace tobuna {

/// A display object that holds others, later children above earlier ones, and takes pointer input wherever
/// one of them is under the pointer, however transparent it is. Adding an object takes it from the parent
/// that it had.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// When false, presses go through this object and everything in it.
    bool inputEnabled = true;
    /// Makes this object, and never a child, the target of the events in it.
    bool inputAsWhole = false;

    /// A press or a release on this object or on anything in it, innermost object first.
    Signal<const PointerEvent&> onPress;
    Signal<const PointerEvent&> onRelease;
    /// The pointer has left this object and everything in it.
    Signal<const PointerEvent&> onRollOut;
    /// The object is being destroyed; only its address still means anything.
    Signal<> onDestroy;

    const Children& children() const { return children_; }

    /// Puts the object on top, also when it is a child already.
    void addChild(std::shared_ptr<DisplayObject> object);
    /// `sibling` must be a child; depth markers are used this way.
    void addChildBelow(std::shared_ptr<DisplayObject> object, const DisplayObject& sibling);
    void addChildAbove(std::shared_ptr<DisplayObject> object, const DisplayObject& sibling);
    /// Does nothing when the object is no child.
    void removeChild(const DisplayObject& object);
    void removeChildren();

    /// Makes a child on top of the others.
    template <class T, class... Args>
    std::shared_ptr<T> emplaceChild(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(object);
        return object;
    }

    /// The object at a path of names such as "uiObj.yesButton", or null.
    DisplayObject* findChild(QStringView path) const;

    /// As findChild(), but throws AssetError when the art has no such child of this type.
    template <class T = Sprite>
    T& child(const QString& path) const {
        auto* found = dynamic_cast<T*>(findChild(path));
        if (!found) {
            throwMissingChild(path);
        }
        return *found;
    }

    /// True for this object and for everything in it, at any depth.
    bool contains(const DisplayObject& object) const;

    QRectF localBounds() const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

protected:
    Sprite* hitContent(QPointF point) override;

private:
    Children::iterator placeOf(const DisplayObject& object);
    void adopt(DisplayObject& object);
    [[noreturn]] void throwMissingChild(const QString& path) const;

    Children children_;
};

} // namespace tobuna

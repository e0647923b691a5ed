#pragma once

#include "runtime/picture/DrawItem.h"

#include <QString>

#include <memory>

namespace tobuna {

class Sprite;

/// A node of the display tree. Its properties are plain fields: the renderer finds what changed by itself.
/// Display objects are shared and must be made with std::make_shared.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    QString name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// Multiplies the opacity of everything inside. Above 1 it makes up for a faint parent or child.
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    /// A sibling, usually hidden, outside whose bounds this object is neither drawn nor hit.
    std::weak_ptr<const DisplayObject> mask;
    /// A timeline drives the scale around 1, so the renderer keeps the pixels of scale 1 meanwhile.
    bool scaleIsAnimated = false;
    /// The same for a rotation, around 0.
    bool rotationIsAnimated = false;

    QPointF position() const { return {x, y}; }
    void setPosition(QPointF point);
    void setScale(double scale);

    /// The extent in the object's own coordinates, hidden children included.
    virtual QRectF localBounds() const = 0;
    /// The extent in the parent's coordinates.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    /// The extent in stage coordinates.
    QRectF globalBounds() const { return globalTransform().mapRect(localBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// Scales the object to this extent. An empty object keeps its scale.
    void setSize(QSizeF size);

    QTransform transform() const;
    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point = {}) const { return globalTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return globalTransform().inverted().map(point); }

    Sprite* parent() const { return parent_; }
    /// Destroys the object when its parent was its last owner.
    void removeFromParent();

    /// A picture of what the object shows now inside `area` of its own coordinates, on `background`. The
    /// object's own position, scale, opacity and visibility play no part.
    PicturePtr snapshot(const QRectF& area, const QColor& background = Qt::white) const;

    /// Appends what the object shows, given what its parent adds up to.
    void draw(DrawList& list, const DrawState& parentState) const;
    /// As draw(), with the object's own properties already in `state`.
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;

    /// The innermost object that takes input under a point of the parent's coordinates, or null. A drawing
    /// takes none itself and answers with its parent.
    Sprite* hitTest(QPointF pointInParent);

protected:
    virtual Sprite* hitContent(QPointF point);

private:
    friend class Sprite;

    void foresee(DrawList& list, DrawState state) const;

    Sprite* parent_ = nullptr;
};

} // namespace tobuna

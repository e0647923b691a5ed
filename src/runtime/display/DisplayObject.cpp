/*
 * Places an object inside its parent, draws it and finds what a point hits. draw() combines the
 * parent's state with the object's own and hands it to drawContent(), or turns to foresee() when
 * the state asks for foresight. hitTest() goes the other way and maps a point from the parent's
 * space into the object's. Both compare masks in the parent's space.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Sprite.h"
#include "runtime/picture/BoxPicture.h"
#include "runtime/picture/CompositePicture.h"

#include <algorithm>
#include <cmath>

namespace tobuna {

void DisplayObject::setPosition(QPointF point) {
    x = point.x();
    y = point.y();
}

void DisplayObject::setScale(double scale) {
    scaleX = scale;
    scaleY = scale;
}

void DisplayObject::setSize(QSizeF size) {
    // Empty bounds leave the scale alone, which avoids a division by 0. A width of 200 over a
    // natural 50 sets scaleX to 4.
    if (const QRectF natural = localBounds(); !natural.isEmpty()) {
        scaleX = size.width() / natural.width();
        scaleY = size.height() / natural.height();
    }
}

QTransform DisplayObject::transform() const {
    // A point is scaled first, then rotated, then moved, because each QTransform call acts before
    // those already there.
    return QTransform::fromTranslate(x, y).rotate(rotation).scale(scaleX, scaleY);
}

QTransform DisplayObject::globalTransform() const {
    return parent_ ? transform() * parent_->globalTransform() : transform();
}

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChild(*this);
    }
}

PicturePtr DisplayObject::snapshot(const QRectF& area, const QColor& background) const {
    DrawList layers{{.picture = std::make_shared<BoxPicture>(area.size(), BoxStyle{.fill = background})}};
    // Calling drawContent() instead of draw() leaves out the object's own position, scale, alpha
    // and mask. `area` is in local space, and its corner moves to the origin.
    drawContent(layers, {.transform = QTransform::fromTranslate(-area.x(), -area.y())});
    return std::make_shared<CompositePicture>(area.size(), [layers = std::move(layers)] { return layers; });
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (parentState.foresight) {
        foresee(list, parentState);
        return;
    }
    if (!visible || alpha <= 0 || scaleX == 0 || scaleY == 0) {
        return;
    }
    DrawState state = parentState;
    state.transform = transform() * parentState.transform;
    state.alpha *= alpha;
    state.colors = colorTransform.then(parentState.colors);
    // An animated scale reaches the transform but not `restScale`, which therefore stays steady
    // while the scale changes.
    if (!scaleIsAnimated) {
        state.restScale *= std::max(std::abs(scaleX), std::abs(scaleY));
    }
    if (const auto shape = mask.lock()) {
        const QRectF window = parentState.transform.mapRect(shape->bounds());
        state.clip = parentState.clip ? *parentState.clip & window : window;
        if (state.clip->isEmpty()) {
            return;
        }
    }
    drawContent(list, state);
}

void DisplayObject::foresee(DrawList& list, DrawState state) const {
    // Visibility, alpha, mask and position do not count here, so a hidden object is foreseen too;
    // an animated rotation or scale is left out.
    state.transform.rotate(rotationIsAnimated ? 0 : rotation);
    if (!scaleIsAnimated) {
        state.transform.scale(scaleX, scaleY);
    }
    state.colors = colorTransform.then(state.colors);
    drawContent(list, state);
}

Sprite* DisplayObject::hitTest(QPointF pointInParent) {
    if (!visible) {
        return nullptr;
    }
    if (const auto shape = mask.lock(); shape && !shape->bounds().contains(pointInParent)) {
        return nullptr;
    }
    bool invertible = false;
    const QTransform toLocal = transform().inverted(&invertible);
    // A scale of 0 cannot be undone, so such an object is not hit.
    return invertible ? hitContent(toLocal.map(pointInParent)) : nullptr;
}

Sprite* DisplayObject::hitContent(QPointF point) {
    return localBounds().contains(point) ? parent_ : nullptr;
}

} // namespace tobuna

#pragma once

#include "runtime/display/DisplayObject.h"

namespace tobuna {

/// Shows a picture, which any number of bitmaps may share. Without one it is empty and draws nothing.
class Bitmap : public DisplayObject {
public:
    static constexpr QPointF TOP_LEFT{0, 0};
    static constexpr QPointF CENTER{0.5, 0.5};
    static constexpr QPointF BOTTOM_CENTER{0.5, 1};

    explicit Bitmap(PicturePtr shown = nullptr, QPointF anchorPoint = TOP_LEFT)
        : picture(std::move(shown)), anchor(anchorPoint) {}

    PicturePtr picture;
    /// The point of the picture that lies on the origin, as shares of its width and height.
    QPointF anchor;
    /// Sizes the picture and leaves the object's own scale free for animation.
    double pictureScale = 1;

    QRectF localBounds() const override;
    void drawContent(DrawList& list, const DrawState& state) const override;
};

} // namespace tobuna

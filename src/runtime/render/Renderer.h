#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Damage.h"
#include "runtime/render/RasterCache.h"

namespace tobuna {

/// Draws a display tree into a canvas of its own, and only where it differs from the frame before: the tree
/// is flattened, compared with the last list, and the changed rectangles are put together again from kept
/// pixels. A still screen draws nothing.
class Renderer {
public:
    /// Shows all of `area` on a canvas of `pixels` and gives the rectangles that changed.
    Damage render(const DisplayObject& root, const QRectF& area, QSize pixels);

    const QImage& canvas() const { return canvas_; }

private:
    /// An item that is on the canvas, and how it got there.
    struct Placed {
        DrawItem item;
        QRect pixels;
        /// Null for a picture that is painted directly.
        RasterCache::EntryPtr kept;
        bool resampled = false;

        bool operator==(const Placed&) const = default;
    };

    std::optional<Placed> place(DrawItem item, const Placed* before);
    Damage update(DrawList items);
    void paint(QPainter& painter, const QRect& rect) const;
    static void paint(QPainter& painter, const Placed& placed, const QRect& rect);

    QImage canvas_;
    RasterCache cache_;
    std::vector<Placed> placed_;
};

} // namespace tobuna

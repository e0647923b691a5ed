#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Damage.h"
#include "runtime/render/RasterCache.h"

#include <chrono>

namespace tobuna {

/// Draws a display tree into a canvas of its own, and only where it differs from the frame before: the tree
/// is flattened, compared with the last list, and the changed rectangles are put together again from kept
/// pixels. A still screen draws nothing.
class Renderer {
public:
    /// A quarter of the shortest frame period, which leaves room for one slow picture.
    static constexpr std::chrono::milliseconds SPARE_TIME{8};

    /// Shows all of `area` on a canvas of `pixels` and gives the rectangles that changed.
    Damage render(const DisplayObject& root, const QRectF& area, QSize pixels);

    /// For the idle time after a frame: sharpens what has come to rest, and makes the pixels of what is
    /// hidden, off the screen or backstage, so that the frame in which it comes on has only to copy them.
    /// Begins no picture once `spare` has passed.
    void prepare(const DisplayObject& root, std::chrono::milliseconds spare = SPARE_TIME);

    const QImage& canvas() const { return canvas_; }

private:
    /// An item that is on the canvas, and how it got there.
    struct Placed {
        DrawItem item;
        QRect pixels;
        /// Null for a picture that is painted directly.
        RasterCache::EntryPtr kept;
        bool resampled = false;
        /// Its scale and turn are those of the frame before.
        bool settled = false;

        bool looksLike(const Placed& other) const { return item == other.item && kept == other.kept; }
    };

    std::optional<Placed> place(const DrawItem& item, const Placed* before);
    bool isWorthKeeping(const DrawItem& item) const;
    std::int64_t rasterBudget() const;
    Damage update();
    void paint(QPainter& painter, const QRect& rect) const;
    static void paint(QPainter& painter, const Placed& placed, const QRect& rect);

    QImage canvas_;
    QTransform view_;
    RasterCache cache_;
    /// The whole list of the last frame, and that part of it which is on the canvas.
    DrawList items_;
    std::vector<Placed> placed_;
    bool prepared_ = false;
};

} // namespace tobuna

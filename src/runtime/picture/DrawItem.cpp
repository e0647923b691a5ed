/*
 * Paints one item by the simplest way its state allows: a filled rectangle, direct painting, or a
 * temporary raster that is faded as a whole.
 */
#include "runtime/picture/DrawItem.h"

#include <QPainter>

#include <algorithm>

namespace tobuna {

void DrawItem::paint(QPainter& painter) const {
    painter.save();
    if (state.clip) {
        // Set before the transform is added, since the clip is in outer coordinates.
        painter.setClipRect(*state.clip, Qt::IntersectClip);
    }
    painter.setTransform(state.transform, true);
    painter.setOpacity(std::min(state.alpha, 1.0));
    if (const auto color = picture->solidColor()) {
        painter.fillRect(picture->paintBounds(), state.colors.applied(*color));
    } else if (state.alpha >= 1 && state.colors == ColorTransform{}) {
        picture->paint(painter);
    } else {
        // Faded shape by shape, a drawing would show its own hidden lines.
        const Raster raster = picture->rasterize(painter.transform(), state.colors);
        // The raster already includes the full transform.
        painter.resetTransform();
        painter.drawImage(raster.offset, raster.image);
    }
    painter.restore();
}

} // namespace tobuna

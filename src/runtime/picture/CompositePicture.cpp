/*
 * Paints the layers in list order, later ones on top, skipping those whose transformed bounds miss
 * the picture's own rectangle.
 */
#include "runtime/picture/CompositePicture.h"

#include <QPainter>

namespace tobuna {

void CompositePicture::paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(paintBounds(), Qt::IntersectClip);
    for (const DrawItem& layer : layers_()) {
        if (layer.state.transform.mapRect(layer.picture->paintBounds()).intersects(paintBounds())) {
            layer.paint(painter);
        }
    }
    painter.restore();
}

} // namespace tobuna

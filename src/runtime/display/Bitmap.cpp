#include "runtime/display/Bitmap.h"

namespace tobuna {

QRectF Bitmap::localBounds() const {
    if (!picture) {
        return {};
    }
    const QSizeF size = picture->size() * pictureScale;
    return {QPointF(-anchor.x() * size.width(), -anchor.y() * size.height()), size};
}

void Bitmap::drawContent(DrawList& list, const DrawState& state) const {
    // A colourless box is a touch area: it is hit but never drawn.
    if (!picture || picture->solidColor() == QColor(Qt::transparent)) {
        return;
    }
    const QPointF corner = localBounds().topLeft();
    DrawItem& item = list.emplace_back(DrawItem{this, picture, state});
    item.state.transform.translate(corner.x(), corner.y()).scale(pictureScale, pictureScale);
    item.state.restScale *= pictureScale;
}

} // namespace tobuna

/*
 * Paints up to three layers: the lip over the whole box, the fill above it, then the outline. A
 * box with none of the extras reports its fill instead, so it can be drawn as a plain rectangle.
 */
#include "runtime/picture/BoxPicture.h"

#include <QPainter>

#include <algorithm>

namespace tobuna {

std::optional<QColor> BoxPicture::solidColor() const {
    const bool plain = style_.radius == 0 && style_.lipHeight == 0 && style_.strokeWidth == 0;
    return plain ? std::optional(style_.fill) : std::nullopt;
}

void BoxPicture::paint(QPainter& painter) const {
    // A pen straddles its path: a stroke of 4 needs an inset of 2 to stay inside.
    const double inset = style_.strokeWidth / 2;
    const QRectF box = paintBounds().adjusted(inset, inset, -inset, -inset);
    const double radius = std::min({style_.radius, box.width() / 2, box.height() / 2});
    const auto draw = [&](const QRectF& rect, const QBrush& brush, const QPen& pen) {
        painter.setBrush(brush);
        painter.setPen(pen);
        painter.drawRoundedRect(rect, radius, radius);
    };
    if (style_.lipHeight > 0) {
        draw(box, style_.lip, Qt::NoPen);
    }
    // Stopping short by lipHeight leaves the lip showing below.
    draw(box.adjusted(0, 0, 0, -style_.lipHeight), style_.fill, Qt::NoPen);
    if (style_.strokeWidth > 0) {
        draw(box, Qt::NoBrush,
             QPen(style_.stroke, style_.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

} // namespace tobuna

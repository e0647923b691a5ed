/*
 * Renders any picture into a premultiplied image, either under a full transform with its offset or
 * at a plain scale.
 */
#include "runtime/picture/Picture.h"

#include <QPainter>

namespace tobuna {
namespace {

QImage paintedImage(const Picture& picture, const QTransform& transform, const QRect& pixels) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // An empty area gives a null image, which cannot be painted on.
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The shift comes last, moving the area's top-left pixel to the image's origin.
        painter.setTransform(transform * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        picture.paint(painter);
    }
    return image;
}

} // namespace

Raster Picture::rasterize(const QTransform& transform, const ColorTransform& colors) const {
    const QRect pixels = transform.mapRect(paintBounds()).toAlignedRect();
    Raster raster{paintedImage(*this, transform, pixels), pixels.topLeft()};
    colors.apply(raster.image);
    return raster;
}

QImage Picture::toImage(double scale) const {
    // Covers size() only, so an outline beyond it is cut off.
    return paintedImage(*this, QTransform::fromScale(scale, scale), {QPoint(), (size_ * scale).toSize()});
}

} // namespace tobuna

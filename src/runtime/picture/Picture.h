#pragma once

#include "runtime/picture/ColorTransform.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

class QPainter;

namespace tobuna {

/// The pixels of a picture under one transform, and where their top-left corner lies.
struct Raster {
    QImage image;
    QPoint offset;
};

/// Something to show, with a size in stage units and its origin at its top-left corner. A picture never
/// changes and holds no pixels: the renderer makes them when it first draws it, at the screen's scale.
class Picture {
public:
    virtual ~Picture() = default;

    QSizeF size() const { return size_; }
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }

    /// All that paint() may touch. An outline can reach beyond size().
    virtual QRectF paintBounds() const { return {QPointF(), size_}; }

    /// The colour of a picture that is a plain rectangle, which is filled and needs no pixels.
    virtual std::optional<QColor> solidColor() const { return std::nullopt; }

    /// May leave the painter's pen and brush changed.
    virtual void paint(QPainter& painter) const = 0;

    Raster rasterize(const QTransform& transform, const ColorTransform& colors = {}) const;

    /// The picture at `scale` pixels to a stage unit, for a file or the share sheet.
    QImage toImage(double scale = 1) const;

protected:
    explicit Picture(QSizeF size) : size_(size) {}

private:
    QSizeF size_;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace tobuna

#pragma once

#include <QRectF>
#include <QTransform>

#include <algorithm>

namespace tobuna {

/// From stage coordinates to a screen on which all of `area` shows, centred and as large as it fits.
inline QTransform showAll(const QRectF& area, QSizeF screen) {
    const double scale = std::min(screen.width() / area.width(), screen.height() / area.height());
    return QTransform::fromTranslate(screen.width() / 2, screen.height() / 2)
        .scale(scale, scale)
        .translate(-area.center().x(), -area.center().y());
}

} // namespace tobuna

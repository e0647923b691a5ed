#pragma once

#include <QColor>
#include <QImage>

#include <array>

namespace tobuna {

/// Changes every colour of what is drawn: channel x multiplier + offset (0 to 255), for red, green and blue.
struct ColorTransform {
    std::array<double, 3> multipliers{1, 1, 1};
    std::array<double, 3> offsets{0, 0, 0};

    /// Turns everything into one flat colour.
    static ColorTransform flat(const QColor& color);

    /// This transform, followed by that of a container.
    ColorTransform then(const ColorTransform& outer) const;

    QColor applied(const QColor& color) const;

    /// The image must be premultiplied ARGB.
    void apply(QImage& image) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace tobuna

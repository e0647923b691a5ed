/*
 * Applies per-channel multipliers and offsets to single colours and whole images. Both go through
 * PixelTransform, which turns the doubles into 16-bit fixed point once and then works on each
 * pixel in integers.
 */
#include "runtime/picture/ColorTransform.h"

#include <algorithm>
#include <span>

namespace tobuna {
namespace {

constexpr int FULL_CHANNEL = 255;
constexpr int FIXED_POINT_ONE = 1 << 16;

/// The transform in whole numbers, for premultiplied pixels: an offset is weighted by the pixel's opacity.
class PixelTransform {
public:
    explicit PixelTransform(const ColorTransform& transform) {
        for (std::size_t channel = 0; channel < multipliers_.size(); ++channel) {
            multipliers_[channel] = qRound(transform.multipliers[channel] * FIXED_POINT_ONE);
            offsets_[channel] = qRound(transform.offsets[channel] / FULL_CHANNEL * FIXED_POINT_ONE);
        }
    }

    QRgb operator()(QRgb pixel) const {
        const int alpha = qAlpha(pixel);
        const auto changed = [&](std::size_t channel, int value) {
            // With opacity 128, red 64, multiplier 1 and offset 51, the offset adds 25.6 and the
            // result rounds to 90. The half added before the division does the rounding.
            const int sum = value * multipliers_[channel] + alpha * offsets_[channel] + FIXED_POINT_ONE / 2;
            // A premultiplied channel may not exceed its opacity.
            return std::clamp(sum / FIXED_POINT_ONE, 0, alpha);
        };
        return qRgba(changed(0, qRed(pixel)), changed(1, qGreen(pixel)), changed(2, qBlue(pixel)), alpha);
    }

private:
    std::array<int, 3> multipliers_{};
    std::array<int, 3> offsets_{};
};

} // namespace

ColorTransform ColorTransform::flat(const QColor& color) {
    // Zero multipliers drop the old colour; the opacity of each pixel remains.
    return {{0, 0, 0}, {1.0 * color.red(), 1.0 * color.green(), 1.0 * color.blue()}};
}

ColorTransform ColorTransform::then(const ColorTransform& outer) const {
    ColorTransform both;
    for (std::size_t channel = 0; channel < multipliers.size(); ++channel) {
        both.multipliers[channel] = multipliers[channel] * outer.multipliers[channel];
        // The outer multiplier also scales the inner offset: 100, followed by x 0.5 + 10, gives
        // 60.
        both.offsets[channel] = offsets[channel] * outer.multipliers[channel] + outer.offsets[channel];
    }
    return both;
}

QColor ColorTransform::applied(const QColor& color) const {
    // rgb() is opaque, so offsets count in full; the real opacity is put back afterwards.
    QColor changed = QColor::fromRgb(PixelTransform(*this)(color.rgb()));
    changed.setAlpha(color.alpha());
    return changed;
}

void ColorTransform::apply(QImage& image) const {
    if (*this == ColorTransform{}) {
        return;
    }
    const PixelTransform transform(*this);
    const auto count = static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), count)) {
        // A fully transparent pixel would come out as 0 anyway.
        if (pixel != 0) {
            pixel = transform(pixel);
        }
    }
}

} // namespace tobuna

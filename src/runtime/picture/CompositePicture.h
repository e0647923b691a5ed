#pragma once

#include "runtime/picture/DrawItem.h"

#include <functional>

namespace tobuna {

/// Several pictures laid over each other and cut to one size: a snapshot of the display, or a clip of the
/// library used as a picture.
class CompositePicture final : public Picture {
public:
    /// `layers` is called whenever the picture is painted, so one that is never shown costs nothing.
    CompositePicture(QSizeF size, std::function<DrawList()> layers)
        : Picture(size), layers_(std::move(layers)) {}

    void paint(QPainter& painter) const override;

private:
    std::function<DrawList()> layers_;
};

} // namespace tobuna

#pragma once

#include "runtime/picture/Picture.h"

#include <optional>
#include <vector>

namespace tobuna {

/// What the containers above an object do to it, added up.
struct DrawState {
    QTransform transform;
    /// A product of multipliers: it may pass 1 on the way down and is cut only when drawing.
    double alpha = 1;
    ColorTransform colors;
    /// In the coordinates that `transform` leads to.
    std::optional<QRectF> clip;
    /// The scale without what timelines add to it: where a pop-up will be once it has settled.
    double restScale = 1;
    /// List what may come to be drawn: hidden objects too, and everything as it will be at rest.
    bool foresight = false;

    bool operator==(const DrawState&) const = default;
};

/// One picture in one place. A display tree is drawn by flattening it into a list of these.
struct DrawItem {
    /// Tells the same object again in the next frame; never followed.
    const void* source = nullptr;
    PicturePtr picture;
    DrawState state;

    /// Paints from the picture's outlines, under the painter's transform, with no pixels kept.
    void paint(QPainter& painter) const;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

} // namespace tobuna

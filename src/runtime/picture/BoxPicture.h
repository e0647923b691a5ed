#pragma once

#include "runtime/picture/Picture.h"

namespace tobuna {

struct BoxStyle {
    QColor fill = Qt::transparent;
    /// Of the corners; anything from half the shorter side up gives round ends.
    double radius = 0;
    /// The darker edge along the bottom that makes a button look thick.
    QColor lip;
    double lipHeight = 0;
    /// The outline lies inside the box.
    QColor stroke;
    double strokeWidth = 0;
};

/// A rounded box, which is what most panels, blocks and buttons of the game are.
class BoxPicture final : public Picture {
public:
    BoxPicture(QSizeF size, const BoxStyle& style) : Picture(size), style_(style) {}

    std::optional<QColor> solidColor() const override;
    void paint(QPainter& painter) const override;

private:
    BoxStyle style_;
};

} // namespace tobuna

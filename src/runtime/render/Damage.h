#pragma once

#include <QRect>

#include <vector>

namespace tobuna {

/// The parts of the screen that must be drawn again, as a few rectangles that do not overlap.
class Damage {
public:
    void add(QRect rect);

    const std::vector<QRect>& rects() const { return rects_; }

private:
    std::vector<QRect> rects_;
};

} // namespace tobuna

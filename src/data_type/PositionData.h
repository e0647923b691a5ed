#pragma once

namespace tobuna {

/// A point in pixels.
struct PositionData {
    double x = 0;
    double y = 0;

    bool operator==(const PositionData&) const = default;
};

} // namespace tobuna

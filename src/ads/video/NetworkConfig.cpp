/*
 * Turns the server's percent texts into numbers and bounded weights.
 */
#include "ads/video/NetworkConfig.h"

#include <algorithm>
#include <cmath>

namespace tobuna {

int ModeConfig::weight() const {
    // The clamp comes before the cast, which is undefined for a double outside the range of int;
    // "12.9" gives 12 and "abc" gives 0.
    return static_cast<int>(std::clamp<double>(readPercent(percent).value_or(0), -MAX_WEIGHT, MAX_WEIGHT));
}

std::optional<double> readPercent(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return 0;
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace tobuna

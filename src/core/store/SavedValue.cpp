/*
 * Tests and compares saved values, reducing scalars of different kinds to numbers so that they can
 * be matched.
 */
#include "core/store/SavedValue.h"

#include <limits>

namespace tobuna {

bool isNull(const SavedValue& value) {
    const auto* scalar = std::get_if<Scalar>(&value);
    return scalar && std::holds_alternative<std::monostate>(*scalar);
}

double numericValue(const Scalar& scalar) {
    if (const auto* number = std::get_if<double>(&scalar)) {
        return *number;
    }
    if (const auto* flag = std::get_if<bool>(&scalar)) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = std::get_if<QString>(&scalar)) {
        bool numeric = false;
        const double number = text->toDouble(&numeric);
        if (numeric || text->trimmed().isEmpty()) {
            return number;
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool isSameValue(const SavedValue& saved, const SavedValue& current) {
    const auto* savedScalar = std::get_if<Scalar>(&saved);
    const auto* currentScalar = std::get_if<Scalar>(&current);
    // Only scalars of different kinds go through numbers: true matches "1". Null becomes NaN,
    // which equals nothing, so it never matches 0 or "".
    if (savedScalar && currentScalar && savedScalar->index() != currentScalar->index()) {
        return numericValue(*savedScalar) == numericValue(*currentScalar);
    }
    return saved == current;
}

} // namespace tobuna

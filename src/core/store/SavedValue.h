#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace tobuna {

/// Nothing, a Boolean, a number or a text.
using Scalar = std::variant<std::monostate, bool, double, QString>;

/// A list of scalars and rows of scalars, mixed at will.
using UntypedList = std::vector<std::variant<Scalar, std::vector<Scalar>>>;

using OptionalText = std::optional<QString>;

template <typename Element>
using TypedRows = std::vector<std::vector<Element>>;

/// A value as the table holds it: its type tag, and its text or NULL.
struct EncodedValue {
    QString type;
    OptionalText value;

    bool operator==(const EncodedValue&) const = default;
};

/// Any value that the store can keep. One whose tag is not known stays an EncodedValue.
using SavedValue = std::variant<Scalar, UntypedList, std::vector<std::int32_t>, std::vector<std::uint32_t>,
                                std::vector<double>, std::vector<bool>, std::vector<OptionalText>,
                                TypedRows<std::int32_t>, TypedRows<std::uint32_t>, TypedRows<double>,
                                TypedRows<bool>, TypedRows<OptionalText>, EncodedValue>;

/// Whether the value is the scalar "nothing".
bool isNull(const SavedValue& value);

/// A scalar as a number: a Boolean is 1 or 0, the empty text 0, and what has no numeric value NaN.
double numericValue(const Scalar& scalar);

/// Whether saving `current` over `saved` would change nothing. Scalars compare loosely, because a number
/// comes back from the table as text: "1" is the same as 1. Lists compare by kind and element by element.
bool isSameValue(const SavedValue& saved, const SavedValue& current);

} // namespace tobuna

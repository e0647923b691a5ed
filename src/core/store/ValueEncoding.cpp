/*
 * Turns saved values into a tag and a text, and back. ElementText holds the text form of each
 * element kind, and writeElements() and readElements() apply it to lists, nesting once for rows.
 * Encoding picks the tag from the C++ type, or for untyped lists from the content; decoding picks
 * the type from the tag. Callers who want NaN and "undefined" blanked run withWritableElements()
 * first, as encodeValue() does not do it.
 */
#include "core/store/ValueEncoding.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tobuna {

namespace {

using ScalarRow = std::vector<Scalar>;
using UntypedElement = UntypedList::value_type;

constexpr QChar ELEMENT_END = u'\n';
constexpr QChar CELL_END = u'\t';
constexpr double INT32_MODULUS = 4294967296.0;

/// How one kind of element is written and read, and its letters in a typed list's tag.
template <typename Element>
struct ElementText;

template <>
struct ElementText<double> {
    static constexpr auto LETTERS = "N";
    static QString write(double number) {
        // Shortest digits that read back as the same double, without an exponent: 0.1 gives "0.1"
        // and 1e21 is written out in full.
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    }
    static double read(const QString& text) { return numericValue(text); }
};

// bool is integral too, but its full specialization below takes precedence over this one.
template <std::integral Integer>
struct ElementText<Integer> {
    static constexpr auto LETTERS = std::is_signed_v<Integer> ? "I" : "UI";
    static QString write(Integer number) { return QString::number(number); }
    static Integer read(const QString& text) {
        const double number = numericValue(text);
        if (!std::isfinite(number)) {
            return 0;
        }
        // Wraps modulo 2^32 and drops the fraction: "4294967298.7" leaves 2.7 and gives 2, and
        // "4294967295" read as signed gives -1. The step through int64 is needed because
        // converting an out-of-range double straight to a 32-bit type is undefined.
        return static_cast<Integer>(static_cast<std::int64_t>(std::fmod(number, INT32_MODULUS)));
    }
};

template <>
struct ElementText<OptionalText> {
    static constexpr auto LETTERS = "S";
    // A missing text shares its form with the text "null", so that text comes back as missing.
    static QString write(const OptionalText& text) { return text.value_or("null"); }
    static OptionalText read(const QString& text) {
        return text == "null" || text == "undefined" ? OptionalText() : text;
    }
};

template <>
struct ElementText<bool> {
    static constexpr auto LETTERS = "B";
    static QString write(bool flag) { return flag ? "true" : "false"; }
    static bool read(const QString& text) {
        // True for whatever is not empty, "false", "null" or "undefined"; even "0" reads as true.
        return !text.isEmpty() && text != "false" && ElementText<OptionalText>::read(text);
    }
};

template <>
struct ElementText<Scalar> {
    static QString write(const Scalar& scalar) {
        if (const auto* flag = std::get_if<bool>(&scalar)) {
            return ElementText<bool>::write(*flag);
        }
        if (const auto* number = std::get_if<double>(&scalar)) {
            return ElementText<double>::write(*number);
        }
        const auto* text = std::get_if<QString>(&scalar);
        return text ? *text : "null";
    }
    static Scalar read(const QString& text) {
        // Only Booleans get their kind back. The number 1.5 returns as the text "1.5", and a null
        // inside a list as the text "null".
        return text == "true" || text == "false" ? Scalar(text == "true") : Scalar(text);
    }
};

template <typename Element>
QString writeElements(const std::vector<Element>& elements, QChar end) {
    QString text;
    for (const Element& element : elements) {
        // The separator ends each element instead of standing between them, so an empty list gives
        // "" and a list with one empty text gives "\n".
        text += ElementText<Element>::write(element) + end;
    }
    return text;
}

/// What follows the last separator is no element.
template <typename Element>
std::vector<Element> readElements(const QString& text, QChar end) {
    // "1\n2\n" splits into "1", "2" and "", and the last piece goes. Splitting "" still gives one
    // piece, so removeLast() has something to remove and the list comes out empty.
    QStringList pieces = text.split(end);
    pieces.removeLast();
    std::vector<Element> elements;
    for (const QString& piece : pieces) {
        elements.push_back(ElementText<Element>::read(piece));
    }
    return elements;
}

template <typename Cell>
struct ElementText<std::vector<Cell>> {
    // As the element of a list, a row gets its own end mark as well: {{1, 2}, {3}} becomes
    // "1\t2\t\n3\t\n".
    static QString write(const std::vector<Cell>& row) { return writeElements(row, CELL_END); }
    static std::vector<Cell> read(const QString& text) { return readElements<Cell>(text, CELL_END); }
};

template <>
struct ElementText<UntypedElement> {
    // There is no read() here, because the text does not show which alternative was held;
    // decodeValue() chooses by tag.
    static QString write(const UntypedElement& element) {
        return std::visit([]<typename T>(const T& held) { return ElementText<T>::write(held); }, element);
    }
};

template <typename Element>
QString tagOfList(const std::vector<Element>&) {
    return QString("V") + ElementText<Element>::LETTERS;
}

template <typename Cell>
QString tagOfList(const TypedRows<Cell>&) {
    return QString("VV") + ElementText<Cell>::LETTERS;
}

QString tagOfList(const UntypedList& list) {
    const auto isRow = [](const auto& element) { return std::holds_alternative<ScalarRow>(element); };
    // A single row among the elements is enough for "AA".
    return std::ranges::any_of(list, isRow) ? "AA" : "A";
}

struct ValueEncoder {
    EncodedValue operator()(const EncodedValue& unknown) const { return unknown; }
    EncodedValue operator()(const Scalar& scalar) const {
        // A null scalar is stored as NULL, which keeps it apart from the text "null".
        return {"P", isNull(scalar) ? OptionalText() : ElementText<Scalar>::write(scalar)};
    }
    template <typename Element>
    EncodedValue operator()(const std::vector<Element>& list) const {
        return {tagOfList(list), writeElements(list, ELEMENT_END)};
    }
};

struct ElementBlanker {
    void operator()(double& number) const { number = std::isnan(number) ? 0 : number; }
    void operator()(OptionalText& text) const {
        if (text == "undefined") {
            text = "";
        }
    }
    void operator()(Scalar& scalar) const {
        const auto* number = std::get_if<double>(&scalar);
        // A number is tested for NaN only; other kinds are compared with the text "undefined".
        if (number ? std::isnan(*number) : scalar == Scalar(QString("undefined"))) {
            scalar = QString("");
        }
    }
    void operator()(UntypedElement& element) const { std::visit(*this, element); }
    template <typename Element>
    void operator()(std::vector<Element>& elements) const {
        // Integers and Booleans have nothing to blank. Skipping them is also needed to compile,
        // since std::vector<bool> hands out proxies instead of references.
        if constexpr (!std::integral<Element>) {
            std::ranges::for_each(elements, *this);
        }
    }
    void operator()(EncodedValue&) const {}
};

template <typename Element>
UntypedList readUntypedList(const QString& text) {
    const std::vector<Element> elements = readElements<Element>(text, ELEMENT_END);
    return UntypedList(elements.begin(), elements.end());
}

/// Reads the text as the first of the typed lists, flat or of rows, whose tag is `tag`.
template <typename Element, typename... Others>
std::optional<SavedValue> readTypedList(const QString& tag, const QString& text) {
    // The tag of a typed list depends on its type alone, so an empty list is enough to get it. For
    // "VUI", the signed round compares "VI" and "VVI" and fails, then the unsigned round matches.
    if (tag == tagOfList(std::vector<Element>())) {
        return readElements<Element>(text, ELEMENT_END);
    }
    if (tag == tagOfList(TypedRows<Element>())) {
        return readElements<std::vector<Element>>(text, ELEMENT_END);
    }
    if constexpr (sizeof...(Others) > 0) {
        return readTypedList<Others...>(tag, text);
    }
    return std::nullopt;
}

} // namespace

SavedValue withWritableElements(SavedValue value) {
    // A lone scalar passes through unchanged, even NaN or "undefined".
    if (!std::holds_alternative<Scalar>(value)) {
        std::visit(ElementBlanker(), value);
    }
    return value;
}

EncodedValue encodeValue(const SavedValue& value) {
    return std::visit(ValueEncoder(), value);
}

SavedValue decodeValue(const EncodedValue& stored) {
    if (stored.type == "P") {
        return stored.value ? ElementText<Scalar>::read(*stored.value) : Scalar();
    }

    // Scalars have returned by now, so only lists lose the CR of a CRLF. A list stored as NULL
    // reads as an empty one.
    const QString text = stored.value.value_or("").replace("\r\n", ELEMENT_END);
    if (stored.type == "A") {
        return readUntypedList<Scalar>(text);
    }
    if (stored.type == "AA") {
        return readUntypedList<ScalarRow>(text);
    }
    // An unknown tag falls back to `stored` itself, not to the adjusted text, so encoding it again
    // gives the same type and value.
    return readTypedList<std::int32_t, std::uint32_t, double, bool, OptionalText>(stored.type, text)
        .value_or(stored);
}

} // namespace tobuna

/*
 * Tests the conversion between saved values and the type tag and text that a database row holds.
 * Tables of cases run through expectEncoded, expectDecoded or both, depending on whether the
 * mapping holds in each direction. In list text every element is closed by a newline and every
 * cell of a nested row by a tab. That is why an empty list and a list holding one empty text stay
 * distinct.
 */
#include "core/store/ValueEncoding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tobuna::test {
namespace {

using Cells = std::vector<Scalar>;

Scalar textScalar(const char* text) {
    return QString(text);
}

struct EncodingCase {
    EncodedValue stored;
    SavedValue value;
};

void expectEncoded(const EncodingCase& each) {
    // withWritableElements runs first and replaces elements that have no text form, so the
    // expected text is the result of both steps.
    const EncodedValue encoded = encodeValue(withWritableElements(each.value));
    EXPECT_EQ(encoded.type, each.stored.type);
    EXPECT_EQ(encoded.value, each.stored.value);
}

void expectDecoded(const EncodingCase& each) {
    EXPECT_TRUE(decodeValue(each.stored) == each.value)
        << each.stored.type << ' ' << each.stored.value.value_or("NULL");
}

// In "a\ttrue\t\n\n" the first row has two cells, each closed by its tab, and the second row is
// just its newline. An unknown tag such as VVVI passes through untouched in both directions.
TEST(ValueEncoding, EveryTagGoesToItsTextAndBack) {
    const EncodingCase cases[] = {
        {{"P", "true"}, Scalar(true)},
        {{"P", "undefined"}, textScalar("undefined")},
        {{"P", std::nullopt}, Scalar()},
        {{"A", ""}, UntypedList{}},
        {{"A", "\n"}, UntypedList{textScalar("")}},
        {{"A", "ねこ\nfalse\n"}, UntypedList{textScalar("ねこ"), Scalar(false)}},
        {{"AA", "a\ttrue\t\n\n"}, UntypedList{Cells{textScalar("a"), true}, Cells{}}},
        {{"VI", "-2147483648\n5\n"}, std::vector<int>{INT32_MIN, 5}},
        {{"VUI", "4294967295\n"}, std::vector<unsigned>{UINT32_MAX}},
        {{"VN", "0.1\n-3\n"}, std::vector{0.1, -3.0}},
        {{"VB", "true\nfalse\n"}, std::vector{true, false}},
        {{"VS", "a\nnull\n"}, std::vector<OptionalText>{"a", std::nullopt}},
        {{"VVI", "1\t2\t\n\n"}, TypedRows<int>{{1, 2}, {}}},
        {{"VVUI", "3\t\n"}, TypedRows<unsigned>{{3}}},
        {{"VVN", "2.5\t\n"}, TypedRows<double>{{2.5}}},
        {{"VVB", "false\t\n"}, TypedRows<bool>{{false}}},
        {{"VVS", "null\t\t\n"}, TypedRows<OptionalText>{{std::nullopt, ""}}},
        {{"VVVI", "1\n"}, EncodedValue{"VVVI", "1\n"}},
    };
    for (const EncodingCase& each : cases) {
        expectEncoded(each);
        expectDecoded(each);
    }
}

// These texts do not lead back to the same values, so only encoding is checked. NaN becomes a
// blank in an untyped list but 0 in a VN list, and the text "undefined" is blanked inside lists
// although a lone scalar keeps it.
TEST(ValueEncoding, WritesNumbersAsDecimalsAndBlanksWhatHasNoText) {
    const EncodingCase cases[] = {
        {{"P", "1700000000"}, Scalar(1.7e9)},
        {{"A", "0\nnull\n\n\n"},
         UntypedList{Scalar(0.0), Scalar(), Scalar(std::nan("")), textScalar("undefined")}},
        {{"AA", "5\n\t\n"}, UntypedList{Scalar(5.0), Cells{std::nan("")}}},
        {{"VN", "0\n"}, std::vector{std::nan("")}},
        {{"VVS", "\t\n"}, TypedRows<OptionalText>{{"undefined"}}},
    };
    for (const EncodingCase& each : cases) {
        expectEncoded(each);
    }
}

// An element without its closing newline is dropped, so "1\n2" gives just 1. Integers lose their
// fraction and wrap at 32 bits: 4294967297 is 2^32 + 1 and reads as 1, while 2147483648 turns into
// INT32_MIN. In a VB list the text "0" is true.
TEST(ValueEncoding, ReadsAnyTextAsSomeValueOfItsTag) {
    const EncodingCase cases[] = {
        {{"VI", "1\n2"}, std::vector{1}},
        {{"VI", std::nullopt}, std::vector<int>{}},
        {{"VI", "\nx\n-2.9\n4294967297\n2147483648\n1e300\ninf\n"},
         std::vector{0, 0, -2, 1, INT32_MIN, 0, 0}},
        {{"VUI", "-1\n"}, std::vector<unsigned>{UINT32_MAX}},
        {{"VB", "null\nundefined\n\n0\n"}, std::vector{false, false, false, true}},
        {{"VS", "a\r\nundefined\r\n"}, std::vector<OptionalText>{"a", std::nullopt}},
        {{"AA", "5\n"}, UntypedList{Cells{}}},
    };
    for (const EncodingCase& each : cases) {
        expectDecoded(each);
    }

    // NaN never equals itself, so this result cannot go through the table and is checked by hand.
    const auto reals = std::get<std::vector<double>>(decodeValue({"VN", "\nx\n"}));
    EXPECT_EQ(reals.at(0), 0);
    EXPECT_TRUE(std::isnan(reals.at(1)));
}

// Scalars of different kinds compare by their numeric value, but two texts compare as text, so "1"
// and "01" differ. Null is not 0, and list elements must match in type as well.
TEST(ValueEncoding, ScalarsCompareLooselyAndListsStrictly) {
    EXPECT_TRUE(isSameValue(textScalar("1"), Scalar(1.0)));
    EXPECT_TRUE(isSameValue(Scalar(true), textScalar("1")));
    EXPECT_FALSE(isSameValue(textScalar("1"), textScalar("01")));
    EXPECT_FALSE(isSameValue(Scalar(), Scalar(0.0)));
    EXPECT_FALSE(isSameValue(UntypedList{textScalar("5")}, UntypedList{Scalar(5.0)}));
    EXPECT_FALSE(isSameValue(std::vector{5}, std::vector{5U}));
}

} // namespace
} // namespace tobuna::test

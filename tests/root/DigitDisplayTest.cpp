/*
 * Checks the digits that DigitDisplay makes visible and that they stay centred on x 0, whether
 * there are one or two.
 */
#include "root/DigitDisplay.h"

#include "harness/Harness.h"
#include "runtime/display/TextField.h"

namespace tobuna::test {
namespace {

TEST(DigitDisplay, ShowsZeroToNinetyNineCentred) {
    Harness game;
    const auto clip = game.stage().library().clip("DigitDisplay");
    const DigitDisplay display(*clip);
    // Numbers outside the range go to its nearest end. 9 comes after 10 on the same clip, so the
    // tens place has to be hidden again.
    for (const auto& [number, expected] :
         {std::pair{0, "0"}, {10, "10"}, {9, "9"}, {52, "52"}, {-3, "0"}, {99, "99"}, {115, "99"}}) {
        display.show(number);
        QString digits;
        QRectF extent;
        for (const char* place : {"count_10", "count_1"}) {
            for (const auto& glyph : clip->child(place).children()) {
                // A glyph can be visible itself while its whole place is hidden.
                if (glyph->visible && glyph->parent()->visible) {
                    digits += dynamic_cast<TextField&>(*glyph).text();
                    extent |= glyph->globalBounds();
                }
            }
        }
        EXPECT_EQ(digits, expected);
        EXPECT_NEAR(extent.center().x(), 0, 0.01) << number;
    }
}

} // namespace
} // namespace tobuna::test

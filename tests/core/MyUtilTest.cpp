/*
 * Tests the small helpers for random numbers, text and links, with a fake device that records each
 * address opened.
 */
#include "core/Utility.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

#include <set>

namespace tobuna::test {
namespace {

TEST(MyUtil, RandomIntegersCoverTheClosedRange) {
    Random random(1);
    std::set<int> drawn;
    // With 200 draws, missing one of four values is practically impossible, so both ends must turn
    // up.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(MyUtil::xGetRandom(random, 1, 4));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4));
}

TEST(MyUtil, TextsAndLinks) {
    // Spaces and line breaks go from both ends, but the tab and the wide space stay.
    EXPECT_EQ(MyUtil::trim(" \r\n\ta　\n "), "\ta　");
    EXPECT_EQ(MyUtil::numberFormat(50'000'000), "50,000,000");

    Settings settings;
    FakeDevice device;
    // No server is set yet, so this call opens nothing: the list below holds only the two later
    // links.
    MyUtil::_review(device, settings);
    EXPECT_EQ(Utility::getShareText(settings), "Tobuna\n");
    settings.useServer("host");
    MyUtil::_review(device, settings);
    MyUtil::_line_friend(device, settings);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("http://host/api_v1/review.php?app_id=150",
                                                        "http://host/tq-friend?150-banner"));
    EXPECT_EQ(Utility::getShareText(settings), "Tobuna\rアプリ→http://host/tq-vimu\n");
}

} // namespace
} // namespace tobuna::test

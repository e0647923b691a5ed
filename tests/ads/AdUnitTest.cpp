/*
 * Tests the footer and the rectangle through a whole AdManager on fakes and a virtual clock. A
 * test first sets the fake server and device, then launches, starts a unit and lets 10 ms pass for
 * the load. It judges the result by the addresses loaded, the views shown and the links that
 * reached the browser.
 */
#include "ads/AdBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct AdUnit : testing::Test, AdBench {
    void showFooter() {
        launch();
        rig.footer->_start();
        settle();
    }
    qsizetype footerLoads() const { return web.loadsOf(FOOTER).size(); }
};

TEST_F(AdUnit, TheAddressDescribesTheDeviceAndEscapesTheAdvertisingId) {
    rig.device.deviceInfo.screen = {1080, 2400};
    // The version is taken from the end of the namespace: application/25.0 gives airVer=25, and a
    // text without a namespace gives 0.
    rig.device.descriptor = R"(<?xml version="1.0"?><application xmlns="http://ns.test/application/25.0"/>)";
    rig.state.displaynHeight = 1270;
    // The id must be set between launch() and the start, as the footer's address is built when its
    // load begins.
    launch().ad_id = "a b&c=#";
    rig.footer->_start();

    const std::string sizes = R"(\?app_id=150&c_h=2400&c_w=1080&s_h=1120&s_w=640&d_h=1270&d_w=640)";
    const std::string versions = "&v_no=1.0.3&airVer=25&xram=[0-9]+&ad_id=";
    EXPECT_THAT(
        web.loadsOf(FOOTER).value(0).toStdString(),
        MatchesRegex("http://app.test/ad/vimu/vimu_fotter.php" + sizes + versions + "a%20b%26c%3D%23"));
    // The rectangle loaded during launch(), before the id was set, so its address ends with an
    // empty ad_id.
    EXPECT_THAT(web.loadsOf(RECTANGLE).value(0).toStdString(),
                MatchesRegex("http://app.test/ad/vimu/vimu_600_500.php" + sizes + "&width=600" + versions));
    EXPECT_EQ(AdAddresses::runtimeVersion("no descriptor"), 0);
}

TEST_F(AdUnit, TheFooterLiesAlongTheBottomOfAnyDisplay) {
    // The 640 by 1120 area is centred on the display. A height of 1270 adds 150, half of it below,
    // so the footer's top is 1120 + 75 - 100 = 1095; a width of 840 adds 200, so its left edge is
    // -100.
    for (const auto& [display, expected] : {std::pair{QSize(640, 1120), QRect(0, 1020, 640, 100)},
                                            {QSize(640, 1270), QRect(0, 1095, 640, 100)},
                                            {QSize(840, 1120), QRect(-100, 1020, 840, 100)}}) {
        rig.state.displayWidth = display.width();
        rig.state.displaynHeight = display.height();
        showFooter();
        EXPECT_EQ(web.viewOf(FOOTER).shownAt, expected);
    }
}

TEST_F(AdUnit, ARectangleStartsOnlyOverAPlaceholderOnTheStage) {
    launch();
    rig.rectangle->_start();
    const auto placeholder = stage.library().clip("InterAdMC");
    Sprite holder;
    holder.addChild(placeholder);
    // An offset of -36 puts the top at 300, so -600 would put it at -264, above the stage, and no
    // page is shown.
    holder.y = -600;
    rig.rectangle->_start(placeholder->child<DisplayObject>("ad_dummy"));
    settle();
    EXPECT_THAT(web.shownPaths(), IsEmpty());

    holder.y = -36;
    rig.rectangle->_start(placeholder->child<DisplayObject>("ad_dummy"));
    settle();
    EXPECT_EQ(web.viewOf(RECTANGLE).shownAt, QRect(20, 300, 600, 500));
}

TEST_F(AdUnit, AShownPageIsReplacedEveryMinuteAndAStoppedOneWhenAskedFor) {
    showFooter();
    wait(59'000);
    EXPECT_EQ(footerLoads(), 1);
    // The second load begins at about 60 s and takes 2 s, so at about 61 s it is counted but not
    // yet finished.
    web.serve(FOOTER, "おしらせ", 2000);
    wait(2000);
    EXPECT_EQ(footerLoads(), 2);
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER)) << "the old page stays while the new one loads";

    rig.footer->_stop();
    // Straight after a load this call adds none. The stopped unit then lets 120 s pass without a
    // reload, after which the same call does load.
    rig.footer->_reload_sec_over();
    wait(120'000);
    EXPECT_EQ(footerLoads(), 2);
    EXPECT_THAT(web.shownPaths(), IsEmpty());
    rig.footer->_reload_sec_over();
    EXPECT_EQ(footerLoads(), 3);

    EXPECT_THROW(Ad(*rig.ads, "", 29, {}), std::invalid_argument);
}

TEST_F(AdUnit, AFailedPageIsTriedAtEveryTickUntilTheAppIsSuspended) {
    web.fail(FOOTER);
    showFooter();
    web.viewOf(FOOTER).complete("おしらせ");
    EXPECT_THAT(web.shownPaths(), IsEmpty()) << "a completion after an error changes nothing";
    // The first load and the ticks at about 10 s and 20 s make three.
    wait(20'000);
    EXPECT_EQ(footerLoads(), 3);

    rig.suspendApp();
    wait(60'000);
    EXPECT_EQ(footerLoads(), 3);
    // Resuming loads at once, without waiting for the next tick, so the 10 ms of settle() are
    // enough.
    rig.resumeApp();
    settle();
    EXPECT_EQ(footerLoads(), 4);
    web.serve(FOOTER);
    wait(10'000);
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
}

TEST_F(AdUnit, AHangingLoadIsReplacedOnlyAfterFiveSeconds) {
    web.hang(FOOTER);
    launch();
    rig.footer->_reload();
    // At 4999 ms the load in flight is left alone; at exactly 5000 ms a reload replaces it, with a
    // different address.
    wait(4999);
    rig.footer->_reload();
    EXPECT_EQ(footerLoads(), 1);
    wait(1);
    rig.footer->_reload();
    ASSERT_EQ(footerLoads(), 2);
    EXPECT_NE(web.loadsOf(FOOTER)[0], web.loadsOf(FOOTER)[1]);
}

TEST_F(AdUnit, ALoadedPageOutlastsErrorsAndEmptyTitlesButNotAnErrorPage) {
    showFooter();
    web.viewOf(FOOTER).fail();
    web.viewOf(FOOTER).complete("");
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
    // Unlike an error event or an empty title, a completion with an error title takes the good
    // page down.
    web.viewOf(FOOTER).complete("404");
    EXPECT_THAT(web.shownPaths(), IsEmpty());
}

TEST_F(AdUnit, OnlyATapOnThePageAsLoadedLeavesForTheBrowser) {
    http.answer(NG_LIST, "\r\n /inside/ \r\n\r\nother\r\n");
    web.hang(FOOTER);
    showFooter();
    FakeWebView& view = web.viewOf(FOOTER);
    const QString own = view.location();
    EXPECT_TRUE(view.navigate(SHOP)) << "a redirect during the load";
    EXPECT_TRUE(view.navigate(own));

    view.complete("おしらせ");
    EXPECT_TRUE(view.navigate(own));
    EXPECT_FALSE(view.navigate(SHOP));
    // The address contains the listed /inside/, so the view goes there itself. It is then off its
    // loaded page, and the next SHOP passes without reaching the browser a second time.
    EXPECT_TRUE(view.navigate("http://app.test/inside/2"));
    EXPECT_TRUE(view.navigate(SHOP)) << "the view has left its page";
    EXPECT_THAT(rig.device.openedUrls, ElementsAre(SHOP));
}

TEST_F(AdUnit, TheNotAClickListIsKeptForRunsThatGetNone) {
    http.fail(NG_LIST);
    showFooter();
    EXPECT_TRUE(web.viewOf(FOOTER).navigate(SHOP)) << "without a list no tap leaves";

    // Entries are parted by a carriage return with a line feed; the lone line feed, the comma and
    // the quotes stay inside their entries.
    http.answer(NG_LIST, "a, \"b\"\r\n@c\nd\r\n");
    wait(RetryingFetch::RETRY_PERIOD);
    const QStringList list{"a, \"b\"", "@c\nd"};
    EXPECT_EQ(rig.ads->adNG.get_ng_list(), list);

    // A blank reply ends the fetch without reaching the handler, so the new run has the list that
    // the earlier one saved in the shared files.
    http.answer(NG_LIST, " \r\n");
    EXPECT_EQ(launch().adNG.get_ng_list(), list);
    EXPECT_THAT(http.requests.last().toStdString(),
                MatchesRegex(R"(http://app.test/api_v1/ad_ng_list.php\?xram=[0-9]+)"));
}

} // namespace
} // namespace tobuna::test

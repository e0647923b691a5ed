/*
 * Loads pages of a local server into a real web view and checks what it reports, where it lies in
 * the window and what it keeps a page from doing. The fixture's view writes its callbacks into
 * reports: a completion, an error or the target of a navigation, which allowNavigation lets
 * through or refuses. load() empties that list, waits for the end of the load and hands the list
 * over, so that a test sees one load at a time. Tests in which a load hangs, is refused or leads
 * on to further pages call the view directly.
 */
#include "desktop/web/WebBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RealWebView : testing::Test, WebBench {
    RealWebView() {
        server.emplace([this](httplib::Server& routes) {
            routes.Get("/ad", replying("<title>おしらせ</title>"));
            routes.Get("/red", replying("<title>red</title><body style='background: red'>"));
            routes.Get("/untitled", replying("<p>hello"));
            routes.Get("/slow", hanging());
            routes.Get("/moved",
                       [](const auto&, httplib::Response& response) { response.set_redirect("/ad"); });
            routes.Get("/links", replying(R"(<title>links</title>
                <style>a { position: fixed; left: 0; width: 640px; height: 100px }</style>
                <a style="top: 0" href="/ad?plain"></a>
                <a style="top: 100px" href="/ad?window" target="_blank"></a>)"));
            // Tries dialogs and a popup, then leaves in steps for a file, a telephone number and
            // /ad?last. That last page has another title, which tells the test that the other
            // attempts are over.
            routes.Get("/hostile", replying(R"(<title>hostile</title><script>
                alert("!"); confirm("?"); window.open("/ad?popup");
                onload = () => setTimeout(() => {
                    location = "file:///etc/hostname";
                    setTimeout(() => { location = "tel:0"; setTimeout(() => location = "/ad?last", 100); }, 100);
                }, 100);
                </script>)"));
        });
    }

    /// The reports of one load, up to its completion or error.
    QStringList load(const QString& url) {
        reports.clear();
        EXPECT_TRUE(view->load(url));
        EXPECT_TRUE(eventually([this] { return reports.contains("complete") || reports.contains("error"); }));
        return std::exchange(reports, {});
    }

    // This list and the flag below stand before the view, whose callbacks use them, so both
    // outlive it.
    QStringList reports;
    bool allowNavigation = true;
    std::unique_ptr<WebView> view =
        webViews.create({640, 200}, {.onComplete = [this] { reports.append("complete"); },
                                     .onError = [this] { reports.append("error"); },
                                     .onLocationChanging =
                                         [this](const QString& target) {
                                             reports.append(target);
                                             return allowNavigation;
                                         }});
};

TEST_F(RealWebView, ReportsTheTitleAndTheAddressAsTheyAre) {
    // An engine may tidy such an address, for example by resolving the dots or escaping the space.
    // location() has to give it back as it was passed.
    const QString awkward = address("/x/../ad?id=%7e%2f'a b'&word=あ");
    EXPECT_THAT(load(awkward), ElementsAre("complete"));
    EXPECT_EQ(view->title(), "おしらせ");
    EXPECT_EQ(view->location(), awkward);

    EXPECT_THAT(load(address("/untitled")), ElementsAre("complete"));
    EXPECT_EQ(view->title(), "");
    // A redirect's target goes through onLocationChanging; the address first asked for does not.
    EXPECT_THAT(load(address("/moved")), ElementsAre(address("/ad"), "complete"));
    EXPECT_EQ(view->location(), address("/ad"));
    EXPECT_THAT(load(address("/missing")), ElementsAre("error"));
}

TEST_F(RealWebView, AStoppedOrReplacedLoadIsNoError) {
    ASSERT_TRUE(view->load(address("/slow?1")));
    ASSERT_TRUE(eventually([this] { return held == 1; }));
    view->stop();
    ASSERT_TRUE(view->load(address("/slow?2")));
    ASSERT_TRUE(eventually([this] { return held == 2; }));
    // The first load was stopped and the second still hangs. Neither is an error, nor is the
    // second one when the next line replaces it.
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(load(address("/ad")), ElementsAre("complete"));
}

TEST_F(RealWebView, LiesOverItsRectangleAtAnySizeOfTheWindow) {
    load(address("/ad"));
    EXPECT_THAT(shownViews(), IsEmpty());
    view->show({80, 400, 480, 400});
    // The window is half the size of the stage, so each number is halved.
    EXPECT_THAT(shownViews(), ElementsAre(QRect(40, 200, 240, 200)));
    window.resize(360, 280);
    // The scale is now 280 / 1120 = 0.25 and the stage 160 pixels wide, with a margin of (360 -
    // 160) / 2 = 100. So x is 100 + 80 × 0.25 = 120.
    EXPECT_THAT(shownViews(), ElementsAre(QRect(120, 100, 120, 100)));
    view->park();
    EXPECT_THAT(shownViews(), IsEmpty());
}

TEST_F(RealWebView, ALinkCanBeCancelledAndNeverOpensAWindow) {
    load(address("/links"));
    view->show({0, 0, 640, 200});
    allowNavigation = false;
    // The second link is where it is only if the page is scaled with the stage.
    ASSERT_TRUE(clickUntil({320, 50}, [this] { return reports.contains(address("/ad?plain")); }));
    ASSERT_TRUE(clickUntil({320, 150}, [this] { return reports.contains(address("/ad?window")); }));
    EXPECT_FALSE(reports.contains("error"));
    // A refused link is reported, but leaves the page where it was and counts as no error.
    EXPECT_EQ(view->location(), address("/links"));

    allowNavigation = true;
    reports.clear();
    // Allowed this time, the link that asks for a new window loads in the same view.
    ASSERT_TRUE(clickUntil({320, 150}, [this] { return !reports.isEmpty(); }));
    ASSERT_TRUE(eventually([this] { return reports.contains("complete"); })) << reports.join(' ');
    EXPECT_EQ(view->location(), address("/ad?window"));
}

TEST_F(RealWebView, APageReachesNoDialogWindowFileOrOtherProgram) {
    ASSERT_TRUE(view->load(address("/hostile")));
    ASSERT_TRUE(eventually([this] { return view->title() == "おしらせ"; }));
    // Completions aside, only the last address is left: the popup, the file and the telephone
    // number did not even get as far as onLocationChanging, and caused no error.
    reports.removeAll("complete");
    EXPECT_THAT(reports, ElementsAre(address("/ad?last")));
}

TEST_F(RealWebView, TheGameShowsThroughUntilThePageIsDrawn) {
    // The view will cover 320 × 100 pixels of the window, so this point lies inside it, near the
    // lower right corner.
    const auto colour = [this] { return window.grab().toImage().pixelColor(300, 90); };
    const QColor game = colour();
    load(address("/red"));
    view->show({0, 0, 640, 200});
    EXPECT_TRUE(eventually([&] { return colour() != game; }));
    EXPECT_EQ(colour(), QColor(Qt::red));

    load(address("/ad"));
    EXPECT_TRUE(eventually([&] { return colour() == Qt::white; })) << "a page without a background";
}

TEST_F(RealWebView, TheEngineWaitsForTheFirstPicture) {
    ASSERT_TRUE(view->load(address("/ad")));
    // The load is accepted, yet there is no widget until events are handled.
    EXPECT_THAT(window.findChildren<QWidget*>(), IsEmpty());
    EXPECT_TRUE(eventually([this] { return reports.contains("complete"); }));
}

TEST_F(RealWebView, NoLoadSucceedsWithoutAWebAddressOrAnEngine) {
    EXPECT_FALSE(view->load("http:///ad"));
    EXPECT_FALSE(view->load("file:///etc/hostname"));
    EXPECT_THAT(window.findChildren<QWidget*>(), IsEmpty());

    DesktopWebViews withoutEngine(window, "no-such-module");
    std::unique_ptr<WebView> early;
    // The callback destroys the very view that is calling it, which must be allowed.
    early = withoutEngine.create({1, 1}, {.onError = [&] { early.reset(); }});
    ASSERT_TRUE(early->load(address("/ad")));
    ASSERT_TRUE(eventually([&] { return !early; }));
    // The first load was accepted and failed later; now that the engine is known to be missing,
    // the load is refused at once.
    EXPECT_FALSE(withoutEngine.create({1, 1}, {})->load(address("/ad")));
}

} // namespace
} // namespace tobuna::test

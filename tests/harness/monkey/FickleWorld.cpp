/*
 * Sets up the fake servers, pages and SDKs around the game and keeps altering them, with the
 * choices drawn from the shared dice. The constructor builds one list of changes and runs each
 * once; change() later reruns one at random. covers() notices a video or a share sheet and
 * remembers which SDK is playing, and uncover() ends it, so it relies on a covers() that has just
 * returned true. The SDK of an ended video stays in played_, from where reportLate() can send its
 * reports again.
 */
#include "harness/monkey/FickleWorld.h"

#include <stdexcept>

namespace tobuna::test {
namespace {

constexpr auto MONKEY_ZONE = "zone";
constexpr int WORKING_PERCENT = 75;
constexpr int SDK_FAULT_PERCENT = 8;

} // namespace

// sdks_ has to be declared before videoSdks_, whose initialiser takes addresses through it.
FickleWorld::FickleWorld(Harness& game, Dice& dice, Tally& tally)
    : game_(game), sdks_(game.sdks()), dice_(dice),
      tally_(tally), videoSdks_{&sdks_.vungle, &sdks_.maio, &sdks_.nend, &sdks_.advert} {
    // The closures hold `this`, so the object must stay where it was built. Monkey emplaces a new
    // one for each launch instead of copying or moving.
    changes_ = {[this] { changeServer(FakeSdks::NETWORKS_PATH, networksReply()); },
                [this] { changeServer("/api_v1/ad_ng_list.php", "/inside/\r\n"); },
                [this] { changeServices(); }};
    for (const char* path : {FakeSdks::ANALYTICS_PERMISSION_PATH, FakeSdks::ATTRIBUTION_PERMISSION_PATH,
                             "/install/vimu_install.php", "/APN/regist.php"}) {
        changes_.emplace_back([this, path] { changeServer(path, "1"); });
    }
    for (const char* path :
         {FakeWebViews::FOOTER, FakeWebViews::RECTANGLE, FakeWebViews::FULL_SCREEN, FakeWebViews::WALL}) {
        changes_.emplace_back([this, path] { changePage(path); });
    }
    for (FakeVideoSdk* sdk : videoSdks_) {
        changes_.emplace_back([this, sdk] { changeVideoSdk(*sdk); });
    }
    // Each change runs once here, so that every server, page and SDK in the list has a behaviour
    // before the game is launched.
    for (const auto& setUp : changes_) {
        setUp();
    }
}

void FickleWorld::change() {
    dice_.oneOf(changes_)();
}

void FickleWorld::stirPage() {
    // The dice need at least one view to choose from.
    if (game_.webViews().views().empty()) {
        return;
    }
    FakeWebView& view = *dice_.oneOf(game_.webViews().views());
    if (view.location().isEmpty()) {
        return;
    }
    // Half of the stirs follow a link, a quarter complete the page and a quarter fail it.
    if (dice_.percent(50)) {
        view.navigate(dice_.oneOf<QString>({"https://shop.test/toy", "http://ad.test/inside/", ""}));
    } else if (dice_.percent(50)) {
        view.complete(dice_.oneOf<QString>({"おしらせ", "404"}));
    } else {
        view.fail();
    }
}

void FickleWorld::reportLate() {
    // While something is up, its reports are still awaited and would not be late. The call also
    // records a newly shown video in playing_, for a later uncover() to end.
    if (covers()) {
        return;
    }
    // played_ is not cleared, so the same video may report any number of times.
    if (played_) {
        endVideo(*played_, dice_.percent(50));
    }
    if (sdks_.share.close) {
        sdks_.share.close();
    }
    sdks_.notifications.sendToken(garbled("0123456789abcdef"));
    for (const auto& [extension, sendStatus] : sdks_.extensions.sendStatus) {
        if (sendStatus) {
            sendStatus();
        }
    }
}

bool FickleWorld::covers() {
    for (FakeVideoSdk* sdk : videoSdks_) {
        // Reading `shown` also empties it, so playing_ has to carry the fact on: a second call
        // finds nothing new in the SDK, yet returns true until uncover() clears playing_.
        if (!std::exchange(sdk->shown, {}).isEmpty()) {
            playing_ = sdk;
        }
    }
    return playing_ || !sdks_.share.sheets.empty() || !sdks_.share.files.empty();
}

void FickleWorld::uncover() {
    const bool leavesApp = dice_.percent(20);
    if (playing_) {
        ++tally_["reached: video"];
        played_ = std::exchange(playing_, nullptr);
        endVideo(*played_, leavesApp);
    } else {
        ++tally_["reached: share sheet"];
        endShare(leavesApp);
    }
    if (!leavesApp && game_.stage().frameRate() == 0) {
        throw std::runtime_error("the game stays suspended after a video or a share sheet");
    }
}

void FickleWorld::endShare(bool leavesApp) {
    // Instagram may take the player away and never report.
    const bool silent = leavesApp && !sdks_.share.files.empty();
    // Emptied only after `silent` has looked at the files, and before the game goes on, because
    // covers() takes any entry for a sheet that is still open.
    sdks_.share.sheets.clear();
    sdks_.share.files.clear();
    silent ? game_.suspend() : sdks_.share.close();
}

void FickleWorld::changeServer(const QString& path, const QString& goodReply) {
    FakeHttp& http = game_.http();
    // Each later chance is a share of what is left. Of 100 changes, 75 give the good reply, 40% of
    // the other 25, that is 10, a garbled one, and failing and hanging split the last 15 evenly.
    if (dice_.percent(WORKING_PERCENT)) {
        http.answer(path, goodReply, someDelay());
    } else if (dice_.percent(40)) {
        http.answer(path, garbled(goodReply), someDelay());
    } else if (dice_.percent(50)) {
        http.fail(path, someDelay());
    } else {
        http.hang(path);
    }
}

void FickleWorld::changePage(const QString& path) {
    FakeWebViews& pages = game_.webViews();
    if (dice_.percent(WORKING_PERCENT)) {
        pages.serve(path, "おしらせ", someDelay());
    } else if (dice_.percent(40)) {
        const QString title = dice_.oneOf<QString>({"", "404 Not Found"});
        pages.serve(path, title, someDelay());
    } else if (dice_.percent(50)) {
        pages.fail(path);
    } else {
        pages.hang(path);
    }
}

void FickleWorld::changeVideoSdk(FakeVideoSdk& sdk) {
    // MONKEY_ZONE is also the zone that networksReply() offers to the game, so a stocked SDK can
    // serve what the server names.
    sdk.stocked = dice_.percent(WORKING_PERCENT) ? std::set<QString>{"", MONKEY_ZONE} : std::set<QString>{};
    sdk.failsToStart = dice_.percent(SDK_FAULT_PERCENT);
    sdk.failsToShow = dice_.percent(SDK_FAULT_PERCENT);
}

void FickleWorld::changeServices() {
    sdks_.share.failsToOpen = dice_.percent(SDK_FAULT_PERCENT);
    sdks_.share.instagramInstalled = dice_.percent(WORKING_PERCENT);
    sdks_.analytics.fails = dice_.percent(SDK_FAULT_PERCENT);
    sdks_.extensions.missing = dice_.percent(SDK_FAULT_PERCENT);
    game_.audio().refusesToPlay = dice_.percent(SDK_FAULT_PERCENT);
}

QString FickleWorld::networksReply() {
    QStringList offers;
    for (const char* network : {"vungle", "maio", "nend", "admob", "adx"}) {
        for (const char* ending : {"ios", "and", "ios_inter", "and_inter"}) {
            // One piece reads vungle_key_ios=key&vungle_zone_ios=zone&vungle_per_ios=20, for
            // example. Five networks with four endings each make 20 pieces.
            offers.append(QString("%1_key_%2=key&%1_zone_%2=%3&%1_per_%2=%4")
                              .arg(network, ending, MONKEY_ZONE, dice_.oneOf({"-1", "0", "10", "20", "50"})));
        }
    }
    return offers.join('&');
}

QString FickleWorld::garbled(QString text) {
    for (int count = dice_.between(1, 6); count > 0; --count) {
        // The size is read anew for each edit, since the one before may have changed it. A place
        // equal to the size appends, and a length that runs past the end cuts only as far as the
        // end.
        const int place = dice_.between(0, static_cast<int>(text.size()));
        const int length = dice_.between(0, 20);
        text.replace(place, length,
                     dice_.oneOf<QString>({"", "&", "=", "%", "\r\n", "<html>", "9e99", "あ"}));
    }
    return text;
}

/// The longest outlasts every time-out of the game.
Millis FickleWorld::someDelay() {
    // 1 is listed twice, so two delays in seven are as short as can be.
    return dice_.oneOf({1, 1, 30, 200, 700, 2900, 12'000});
}

void FickleWorld::endVideo(const FakeVideoSdk& sdk, bool clicked) {
    // Drawn apart from `clicked`, so a viewer may click and still have broken the video off.
    const bool watched = dice_.percent(WORKING_PERCENT);
    if (&sdk == &sdks_.vungle) {
        // Without this report now, it comes late or never.
        if (dice_.percent(WORKING_PERCENT)) {
            sdks_.vungle.reports.viewed(watched ? 30 : 3, 30);
        }
        sdks_.vungle.reports.finished(clicked);
    } else if (&sdk == &sdks_.maio) {
        // This report takes the opposite of `watched`: true means that the video was broken off.
        sdks_.maio.reports.finished(!watched);
        if (clicked) {
            sdks_.maio.reports.clicked();
        }
        sdks_.maio.reports.closed();
    } else if (&sdk == &sdks_.nend) {
        if (watched) {
            sdks_.nend.reports.completed();
        }
        sdks_.nend.reports.closed();
    } else {
        if (clicked) {
            sdks_.advert.reports.leftApplication();
        }
        sdks_.finishVideo(watched);
    }
}

} // namespace tobuna::test

/*
 * Tests two services that stay off until a server permits them: MyFireBase, which sends events,
 * and MyTenjin, which reports activations. AnalyticsBench scripts the two replies, builds the
 * services and, in use(), lets a minute pass before it sends one event and one activation. The
 * tests then compare the requests, events and extension calls that the fakes recorded.
 */
#include "services/MyFireBase.h"
#include "services/MyTenjin.h"
#include "support/FakeFiles.h"
#include "support/ServiceBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AnalyticsBench : ServiceBench {
    using ServiceBench::ServiceBench;

    void start(const QString& analyticsReply = "1", const QString& attributionReply = "1") {
        http.answer(FakeSdks::ANALYTICS_PERMISSION_PATH, analyticsReply);
        http.answer(FakeSdks::ATTRIBUTION_PERMISSION_PATH, attributionReply);
        build();
    }

    // Separate from start() so that a test can build the services while no reply is scripted.
    void build() {
        fireBase.emplace(fakes.analytics, fetchContext(), settings, device.info(), files);
        tenjin.emplace(fakes.extensions, fetchContext(), settings, device.info());
    }

    /// A minute later, an event and an activation.
    void use() {
        // The replies need time to arrive, because whatever is sent before them is lost. A minute
        // would also bring any retry to light.
        wait(60'000);
        fireBase->send("event");
        tenjin->onActivate();
    }

    QStringList attributionCalls() { return fakes.extensions.calls["ane.tessaly.tenjin"]; }

    // Declared before the services so that it is destroyed after them, as MyFireBase is given a
    // reference to it.
    FakeFiles files;
    std::optional<MyFireBase> fireBase;
    std::optional<MyTenjin> tenjin;
};

TEST(Analytics, OnlyAReplyOfOneSwitchesAServiceOnAndNoReplyIsRetried) {
    // White space around the 1 is ignored, but the rest must match exactly: "11" and "true" leave
    // the service off.
    const std::pair<const char*, bool> replies[] = {{"1", true},  {" 1\r\n", true}, {"0", false},
                                                    {"2", false}, {"true", false},  {"11", false},
                                                    {"", false}};
    for (const auto& [reply, on] : replies) {
        AnalyticsBench bench;
        // The other service gets the opposite kind of reply, so exactly one of the two is on in
        // each round.
        bench.start(reply, on ? "0" : "1");
        bench.use();
        EXPECT_EQ(bench.fakes.analytics.events.size(), on ? 1 : 0) << reply;
        EXPECT_EQ(bench.fakes.analytics.initialisations, on ? 1 : 0) << reply;
        EXPECT_EQ(bench.attributionCalls().isEmpty(), on) << "the two services are independent";
        // One request for each service, even a minute after a refusal.
        EXPECT_EQ(bench.http.requests.size(), 2) << reply;
    }
}

TEST(Analytics, WhatComesBeforeThePermissionIsDropped) {
    AnalyticsBench bench;
    bench.start();
    // No time has passed since the services were built, so neither has its permission. These two
    // calls must leave no trace, not even once the permission comes.
    bench.fireBase->send("early");
    bench.tenjin->onActivate();
    bench.use();
    bench.fireBase->send("counted", {{"stage", 7}});
    EXPECT_THAT(bench.fakes.analytics.events, ElementsAre("event", "counted"));
    EXPECT_EQ(bench.fakes.analytics.lastParameters.at("stage"), "7");
    // A single activation is recorded, the one from use(), and the initialisation comes before it.
    EXPECT_THAT(bench.attributionCalls(), ElementsAre("tenjin_init TOKEN", "tenjin_appActivated"));
}

TEST(Analytics, TheChecksNameThePlatformAndAreMadeInJapaneseOnly) {
    const std::pair<DeviceProfile, QString> cases[] = {
        {DeviceProfile::Android, "android"}, {DeviceProfile::Ios, "ios"}, {DeviceProfile::Desktop, ""}};
    for (const auto& [profile, os] : cases) {
        AnalyticsBench japanese(profile);
        japanese.start();
        japanese.use();
        EXPECT_THAT(japanese.http.requests,
                    ElementsAre("http://stats.test/firebase/get_firebase_stat.php?app_id=150&os=" + os,
                                "http://stats.test/tenjin/get_tenjin_stat.php?app_id=150&os=" + os));
        // On the desktop the attribution service makes no calls even though its reply permits it.
        EXPECT_EQ(japanese.attributionCalls().isEmpty(), profile == DeviceProfile::Desktop);

        AnalyticsBench english(profile, "en");
        english.start();
        english.use();
        // The three lists are joined, so an empty result means no request, no extension call and
        // no event.
        EXPECT_THAT(english.http.requests + english.attributionCalls() + english.fakes.analytics.events,
                    IsEmpty());
    }
}

TEST(Analytics, AnExtensionThatIsMissingOrFailsLeavesItsServiceOff) {
    // The first round has no analytics support at all; in the second it is supported but fails.
    // The attribution extension is missing in both.
    for (const bool supported : {false, true}) {
        AnalyticsBench bench;
        bench.fakes.analytics.supported = supported;
        bench.fakes.analytics.fails = supported;
        bench.fakes.extensions.missing = true;
        bench.start();
        bench.wait(1);
        // The fault is gone before use(), so the empty lists show that a failed start is not tried
        // again.
        bench.fakes.analytics.fails = false;
        bench.use();
        EXPECT_THAT(bench.fakes.analytics.events + bench.attributionCalls(), IsEmpty());
    }
}

TEST(Analytics, ACheckThatFailsWhileSuspendedWaitsForTheActivation) {
    AnalyticsBench bench;
    // No replies are scripted yet, so the first check fails, and it does so while chudanFlg marks
    // the game as suspended.
    bench.build();
    bench.state.chudanFlg = true;
    bench.wait(1);
    FakeSdks::scriptServers(bench.http);
    bench.state.chudanFlg = false;
    bench.use();
    // The servers answer by now and the flag is cleared, yet a minute brings no new check by
    // itself. Only _fukki() below starts one, and use() then waits for its reply.
    EXPECT_THAT(bench.fakes.analytics.events, IsEmpty());

    bench.fireBase->_fukki();
    bench.use();
    EXPECT_THAT(bench.fakes.analytics.events, ElementsAre("event"));
}

} // namespace
} // namespace tobuna::test

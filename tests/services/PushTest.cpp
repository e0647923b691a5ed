/*
 * Tests push registration on iOS: reading the environment from the app descriptor, subscribing,
 * and sending each token to the server. PushBench builds LuPushIOS on fakes; a test calls
 * _regist(), lets the fake deliver tokens and looks at the requests.
 */
#include "services/LuPushIOS.h"
#include "support/ServiceBench.h"

namespace tobuna::test {
namespace {

TEST(Push, TheEnvironmentComesFromTheDescriptor) {
    // With both words present, production wins. White space is dropped even inside a word,
    // including the wide space U+3000. The string has to sit inside a root element, so one that is
    // itself the root gives nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"<a><string>development</string><string>production</string>", "production"},
        {"<a><!-- <string>production</string> --><string>development</string>", "development"},
        {"<a><string>\r\n\tproduc\u3000tion </string>", "production"},
        {"<a><!--<string>development</string>--><!--<string>production</string>-->", "none"},
        {"<a><!--<string>production</string>--><!--<string>production</string>-->", "production"},
        {"<string>production</string>", "none"},
        {"", "none"},
    };
    for (const auto& [descriptor, environment] : cases) {
        EXPECT_EQ(readPushEnvironment(descriptor).value_or("none"), environment) << descriptor;
    }
}

struct PushBench : ServiceBench {
    explicit PushBench(const QString& descriptor = "<app><string>production</string></app>")
        : ServiceBench(DeviceProfile::Ios) {
        // The descriptor has to be in place before LuPushIOS is built, which is why push is an
        // optional filled in here.
        device.descriptor = descriptor;
        push.emplace(fakes.notifications, http, clock, device, settings);
    }

    std::optional<LuPushIOS> push;
};

TEST(Push, EachTokenIsSentEncodedAndNeverRetried) {
    PushBench bench;
    bench.push->_regist();
    // The token holds characters that would break the query: & becomes %26, = becomes %3D, and its
    // own % becomes %25.
    bench.fakes.notifications.sendToken("<a b&c=%2>");
    bench.fakes.notifications.sendToken("later");
    // No answer is scripted, and a minute later there is still one request for each token.
    bench.wait(60'000);
    const QString rest = "&app_id=tq-vimu&client_id=1&apn_div=production";
    EXPECT_THAT(
        bench.http.requests,
        testing::ElementsAre("http://push.test/APN/regist.php?registration_id=%3Ca%20b%26c%3D%252%3E" + rest,
                             "http://push.test/APN/regist.php?registration_id=later" + rest));
}

TEST(Push, SubscribesAtMostOnceAMinute) {
    PushBench bench;
    bench.push->_regist();
    bench.wait(59'000);
    bench.push->_regist();
    EXPECT_EQ(bench.fakes.notifications.subscriptions, 1);
    // Exactly 60 seconds after the first subscription the next is allowed. The refused attempt a
    // second earlier did not start the minute again.
    bench.wait(1000);
    bench.push->_regist();
    EXPECT_EQ(bench.fakes.notifications.subscriptions, 2);
}

TEST(Push, NeedsAnEnvironmentAndANotificationStyle) {
    PushBench noEnvironment("<app/>");
    PushBench noStyle;
    // This bench keeps the default descriptor, so each of the two lacks just one condition.
    noStyle.fakes.notifications.offered = false;
    for (PushBench* bench : {&noEnvironment, &noStyle}) {
        bench->push->_regist();
        EXPECT_EQ(bench->fakes.notifications.subscriptions, 0);
    }
}

} // namespace
} // namespace tobuna::test

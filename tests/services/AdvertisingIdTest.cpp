/*
 * Tests where MyTweet gets the advertising id on each kind of device, and that it gives an empty
 * text when the id cannot be had. ServiceBench supplies a device and fake extensions, which can be
 * told to fail and which record their calls by extension.
 */
#include "services/MyTweet.h"
#include "support/ServiceBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;

constexpr auto ANDROID_EXTENSION = "ane.tessaly.tweet.TweetANE";
constexpr auto IOS_EXTENSION = "ane.tessaly.tweetiOS.TweetiOSANE";

TEST(AdvertisingId, EachDeviceHasItsSourceAndAnyFailureGivesTheEmptyText) {
    // On Android a failing adid_init does no harm, as only the reading call decides. On iOS both
    // the support check and the reading have to succeed.
    const struct {
        DeviceProfile profile;
        const char* failingCall;
        const char* id;
    } cases[] = {
        {DeviceProfile::Android, "", FakeExtensions::ANDROID_AD_ID},
        {DeviceProfile::Android, "adid_func adid_init", FakeExtensions::ANDROID_AD_ID},
        {DeviceProfile::Android, "adid_func adid_get", ""},
        {DeviceProfile::Ios, "", FakeExtensions::IOS_AD_ID},
        {DeviceProfile::Ios, "isSupportedIDFA", ""},
        {DeviceProfile::Ios, "getUUID", ""},
        {DeviceProfile::Desktop, "", "windows dummy ad_id"},
    };
    for (const auto& [profile, failingCall, id] : cases) {
        ServiceBench bench(profile);
        bench.fakes.extensions.failingCalls = {failingCall};
        EXPECT_EQ(MyTweet(bench.fakes.extensions, bench.device).get_ad_id(), id) << failingCall;
    }

    ServiceBench missing;
    // Here the extension itself is absent, which is a different failure from a call that goes
    // wrong.
    missing.fakes.extensions.missing = true;
    EXPECT_EQ(MyTweet(missing.fakes.extensions, missing.device).get_ad_id(), "");
}

TEST(AdvertisingId, AWithheldIdIsNeverRead) {
    ServiceBench bench(DeviceProfile::Ios);
    bench.fakes.extensions.answers["isSupportedIDFA"] = false;
    EXPECT_EQ(MyTweet(bench.fakes.extensions, bench.device).get_ad_id(), "");
    // The exact list matters: after a refusal, getUUID must not even be called.
    EXPECT_THAT(bench.fakes.extensions.calls[IOS_EXTENSION], ElementsAre("isSupportedIDFA"));
}

TEST(AdvertisingId, TheAndroidExtensionIsPreparedAtOnceAndCanEndTheApp) {
    ServiceBench bench;
    const MyTweet tweet(bench.fakes.extensions, bench.device);
    // Nothing but the construction has happened yet, so the preparation does not wait for
    // get_ad_id().
    EXPECT_THAT(bench.fakes.extensions.calls[ANDROID_EXTENSION], ElementsAre("adid_func adid_init"));
    // A status event from the extension ends the app with exit code 0. The handler must have been
    // registered by the constructor.
    bench.fakes.extensions.sendStatus.at(ANDROID_EXTENSION)();
    EXPECT_EQ(bench.device.exitCode, 0);
}

} // namespace
} // namespace tobuna::test

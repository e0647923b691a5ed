/*
 * Tests that an install is reported to the server once, and saved as done only if the reply comes
 * in time.
 */
#include "services/MyDB.h"
#include "support/FakeFiles.h"
#include "support/ServiceBench.h"

namespace tobuna::test {
namespace {

TEST(InstallPing, OnlyAReplyWithinThreeSecondsIsSavedAndNothingIsRetried) {
    const QString path = "/install/vimu_install.php";
    // 2.9 seconds is within the limit and 3.5 is beyond it; with nullopt no answer is scripted at
    // all.
    const std::pair<std::optional<Millis>, int> delaysAndResults[] = {
        {2900, 1}, {3500, 0}, {std::nullopt, 0}};
    for (const auto& [delay, installed] : delaysAndResults) {
        ServiceBench bench;
        FakeFiles files;
        const auto open = [&] {
            // The callback fails the test if the store reports an error.
            return MySqlLite(files, bench.device.info(), "vimu", [](auto&&...) { FAIL(); });
        };
        if (delay) {
            bench.http.answer(path, "", *delay);
        }
        {
            // The block closes this store before the check below opens it again, so the result is
            // read from the file.
            MySqlLite so = open();
            MyDB myDB(bench.http, bench.timers, bench.random);
            myDB._install("app.test", "vimu", so, MyDB::OS_OTHER);
            // A second call right after the first must not send a second request.
            myDB._install("app.test", "vimu", so, MyDB::OS_OTHER);
            bench.wait(60'000);
        }
        EXPECT_EQ(open().data.get(keys::install), installed);
        ASSERT_EQ(bench.http.requests.size(), 1);
        EXPECT_THAT(bench.http.requests[0].toStdString(),
                    testing::MatchesRegex(R"(http://app.test/install/vimu_install.php\?ram=[0-9]+&os=2)"));
    }
}

} // namespace
} // namespace tobuna::test

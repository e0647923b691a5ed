/*
 * Drives a RetryingFetch against a scripted server on virtual time and compares the exact moments
 * of its attempts and the replies it hands on. The fixture's callbacks note both, and the reply
 * callback also decides whether a reply was usable. Each wait() moves the clock, so a script or
 * flag changed between two waits applies to what comes due later.
 */
#include "services/RetryingFetch.h"

#include "support/FakeHttp.h"
#include "support/VirtualStage.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;

struct FetchWithRetry : testing::Test, VirtualStage {
    FakeHttp http{stage.timers()};
    bool suspended = false;
    std::vector<Millis> attempts;
    QStringList replies;
    RetryingFetch fetch{{http, stage.timers(), suspended},
                        [this] {
                            attempts.push_back(clock.millis());
                            return "http://app.test/list";
                        },
                        [this](const QString& reply) {
                            replies.append(reply);
                            return reply != "garbage";
                        }};
};

TEST_F(FetchWithRetry, RetriesKeepTheBeatOfTheFirstFailureUntilAReplyIsUsable) {
    // This reply never gets through: the attempt is given up at 10'000, and 15'000 later comes the
    // retry at 25'000.
    http.answer("/list", "late", 10'001);
    fetch.check_start();
    wait(26'000);
    http.answer("/list", "garbage");
    wait(15'000);
    http.answer("/list", " good\r\n");
    wait(100'000);
    fetch._fukki();
    wait(100'000);
    EXPECT_THAT(attempts, ElementsAre(0, 25'000, 40'000, 55'000));
    EXPECT_THAT(replies, ElementsAre("garbage", "good"));
}

TEST_F(FetchWithRetry, AnEmptyReplyEndsItWithNothingDone) {
    http.answer("/list", " \r\n");
    fetch.check_start();
    wait(100'000);
    EXPECT_THAT(attempts, ElementsAre(0));
    EXPECT_TRUE(replies.isEmpty());
}

TEST_F(FetchWithRetry, ARetryAlreadyDueComesWhileSuspendedAndTheNextWaitsForTheResume) {
    http.fail("/list", 1000);
    fetch.check_start();
    wait(2000);
    suspended = true;
    wait(98'000);
    suspended = false;
    fetch._fukki();
    wait(15'000);
    // The beat set by the failure at 1000 runs on through the pause: 1000 + 7 * 15'000 = 106'000,
    // not 15'000 after the resume.
    EXPECT_THAT(attempts, ElementsAre(0, 16'000, 106'000));
}

} // namespace
} // namespace tobuna::test

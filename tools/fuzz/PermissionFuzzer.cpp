// The input is the stats server's reply to the permission checks of analytics and attribution.

#include "fuzz/Fuzzer.h"
#include "services/MyFireBase.h"
#include "services/MyTenjin.h"
#include "support/FakeFiles.h"
#include "support/ServiceBench.h"

#include <QRegularExpression>

namespace tobuna::fuzz {
namespace {

// Gives both services the same reply, sets each to work, and compares what reached the fake SDKs
// with a separate reading of the reply.
void checkPermission(const QByteArray& bytes) {
    const QString reply = QString::fromUtf8(bytes);
    // Building a bench takes far longer than an input does.
    static test::ServiceBench bench;
    static const test::FakeFiles files;
    // Keeps frames out of the long wait below, which needs only the timers.
    bench.stage.setFrameRate(0);
    bench.http.requests.clear();
    test::FakeSdks sdks;
    bench.http.answer(test::FakeSdks::ANALYTICS_PERMISSION_PATH, reply);
    bench.http.answer(test::FakeSdks::ATTRIBUTION_PERMISSION_PATH, reply);
    MyFireBase analytics(sdks.analytics, bench.fetchContext(), bench.settings, bench.device.info(), files);
    MyTenjin attribution(sdks.extensions, bench.fetchContext(), bench.settings, bench.device.info());
    // Must come before the services are used, so that the answers are in. Two periods also leave
    // time for a needless retry, which the count of requests would then show.
    bench.wait(2 * RetryingFetch::RETRY_PERIOD);
    analytics.send("event");
    attribution.onActivate();

    // The anchors cover the whole reply: " 1\r\n" permits, while "11", "1 1" and a 1 followed by a
    // tab do not.
    static const QRegularExpression permission(R"(\A[ \r\n]*1[ \r\n]*\z)");
    const bool permitted = permission.match(reply).hasMatch();
    require(sdks.analytics.events.isEmpty() != permitted, "analytics runs on a 1 and on nothing else");
    require(sdks.extensions.calls.empty() != permitted, "attribution runs on a 1 and on nothing else");
    // One request for each service; a third would mean that an answer was taken for a failure.
    require(bench.http.requests.size() == 2, "any reply ends the asking");
}

} // namespace
} // namespace tobuna::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tobuna::fuzz::checkPermission(tobuna::fuzz::bytesOf(data, size));
    return 0;
}

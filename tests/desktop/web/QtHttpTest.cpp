/*
 * Checks which outcomes of a real GET count as a reply, and that a dropped request stays silent.
 * The fixture's get() turns the asynchronous call into a plain one: it starts the request, handles
 * events until the callback has run and returns what that was given.
 */
#include "desktop/web/WebBench.h"

namespace tobuna::test {
namespace {

struct RealHttp : testing::Test, WebBench {
    Http::Reply get(const QString& url) {
        std::optional<Http::Reply> outcome;
        std::unique_ptr<HttpRequest> request;
        request = http.get(url, [&](const Http::Reply& reply) {
            // Destroys the request inside its own callback, which must be allowed; reply is read
            // afterwards and so has to outlive it.
            request.reset();
            outcome.emplace(reply);
        });
        EXPECT_FALSE(outcome) << "reported inside the call";
        EXPECT_TRUE(eventually([&] { return outcome.has_value(); })) << url;
        return outcome.value_or(std::nullopt);
    }
};

TEST_F(RealHttp, OnlyAWholeSuccessfulReplyOfAtMostAMebibyteIsAReply) {
    server.emplace([](httplib::Server& routes) {
        routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        routes.Get("/empty", replying("", 204));
        routes.Get("/largest", replying(std::string(Http::MAX_REPLY_BYTES, 'x')));
        routes.Get("/too-large", replying(std::string(Http::MAX_REPLY_BYTES + 1, 'x')));
        routes.Get("/unchanged", replying("", 304));
        routes.Get("/broken", replying("1", 500));
        // Sends no length and never ends, so the limit has to be applied while the data arrives.
        routes.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
    });
    // %26 is an & inside the value; decoded too early, it would end the parameter and leave only
    // あ.
    EXPECT_EQ(get(address("/echo?text=%E3%81%82%26b")), "あ&b");
    // An empty body is still a reply, unlike the failures below, which give none.
    EXPECT_EQ(get(address("/empty")), "");
    EXPECT_EQ(get(address("/largest")).value_or("").size(), Http::MAX_REPLY_BYTES);
    for (const char* path : {"/too-large", "/endless", "/unchanged", "/broken", "/missing"}) {
        EXPECT_FALSE(get(address(path))) << path;
    }

    // Made while the server is there, since address() reads it.
    const QString gone = address("/empty");
    server.reset();
    for (const QString& url : {gone, QString("http:///no-host"), "file://" + QString(__FILE__)}) {
        EXPECT_FALSE(get(url)) << url;
    }
}

TEST_F(RealHttp, AnAbandonedRequestReportsNothing) {
    server.emplace([this](httplib::Server& routes) { routes.Get("/slow", hanging()); });
    const auto complain = [](const Http::Reply&) { ADD_FAILURE(); };
    auto request = http.get(address("/slow"), complain);
    ASSERT_TRUE(eventually([this] { return held == 1; }));
    // The assignment destroys the first request while its handler still hangs; the second is
    // dropped before any event is handled.
    request = http.get("http:///no-host", complain);
    request.reset();
    released.release();
    // Handles events until another request is done, which gives a stray report time to reach
    // complain.
    EXPECT_FALSE(get(address("/missing")));
}

} // namespace
} // namespace tobuna::test

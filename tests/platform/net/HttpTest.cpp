#include "HttpServerTest.h"
#include "MainThreadPump.h"
#include "RawServer.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/base/Task.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Platform;
using namespace Platform::Testing;

namespace {

using HttpAnswers = HttpServerTest;

// The environment names a proxy for every host but loopback; only the proxy test asks for another host. It is
// set before main, as changing the environment is unsafe once threads run.
RawServer& EnvironmentProxy() {
    static RawServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\nvia the proxy", RawServer::Ending::CutOff);
    return proxy;
}
[[maybe_unused]] const bool ProxyInEnvironment = [] {
    setenv("http_proxy", fmt::format("http://127.0.0.1:{}", EnvironmentProxy().Port()).c_str(), 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    unsetenv("NO_PROXY");
    return true;
}();

struct AnswerCase {
    const char* path;
    HttpHeaders headers;
    std::size_t maxBodyBytes;
    int status;
    const char* statusLine;
    // A field to look up, in other letter case than the server wrote, and the value it must have.
    const char* field;
    const char* value;
    std::string body;
    const char* finalPath;
    const char* errorText;
};

TEST_F(HttpAnswers, ArriveWithStatusFieldsAndBody) {
    const std::size_t Default = HttpLimits().maxBodyBytes;
    const AnswerCase cases[] = {
        {"/fields", {}, Default, 200, "HTTP/1.1 200 OK", "X-MIXED-CASE", "Yes", "hello", "/fields", ""},
        {"/fields", {}, Default, 200, "HTTP/1.1 200 OK", "etag", "\"v1\"", "hello", "/fields", ""},
        {"/etag",
         {{"If-None-Match", "\"v1\""}},
         Default,
         304,
         "HTTP/1.1 304 Not Modified",
         nullptr,
         nullptr,
         "",
         "/etag",
         "The server answered 304 Not Modified"},
        // An empty validator is left out rather than sent empty; the server answers 400 to one it sees.
        {"/etag",
         {{"If-None-Match", "\"v0\""}, {"If-Modified-Since", ""}},
         Default,
         200,
         "HTTP/1.1 200 OK",
         "ETAG",
         "\"v1\"",
         "fresh",
         "/etag",
         ""},
        {"/agent",
         {{"User-Agent", "Agent/1.0"}},
         Default,
         200,
         "HTTP/1.1 200 OK",
         nullptr,
         nullptr,
         "Agent/1.0",
         "/agent",
         ""},
        {"/hop/3", {}, Default, 200, "HTTP/1.1 200 OK", nullptr, nullptr, "arrived", "/hop/0", ""},
        {"/missing",
         {},
         Default,
         404,
         "HTTP/1.1 404 Not Found",
         nullptr,
         nullptr,
         "",
         "/missing",
         "The server answered 404 Not Found"},
        {"/gzip",
         {},
         Default,
         200,
         "HTTP/1.1 200 OK",
         "content-encoding",
         "gzip",
         std::string(20000, 'z') + "end",
         "/gzip",
         ""},
        // Exactly at the bound is still allowed.
        {"/bytes/65536",
         {},
         65536,
         200,
         "HTTP/1.1 200 OK",
         nullptr,
         nullptr,
         std::string(65536, 'x'),
         "/bytes/65536",
         ""},
    };
    for (const AnswerCase& expected : cases) {
        SCOPED_TRACE(expected.path);
        HttpRequest request{.url = Url(expected.path), .headers = expected.headers};
        request.limits.maxBodyBytes = expected.maxBodyBytes;
        const HttpResponse response = Fetch(request);
        ASSERT_TRUE(response.Answered()) << response.error;
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.headers.Find("status"), expected.statusLine);
        EXPECT_EQ(response.headers.begin()->name, "STATUS");
        if (expected.field) {
            EXPECT_EQ(response.headers.Find(expected.field), expected.value);
        }
        EXPECT_EQ(response.Text(), expected.body);
        EXPECT_EQ(Uri::Parse(response.finalUrl)->Path(), expected.finalPath);
        EXPECT_EQ(response.ErrorText(), expected.errorText);
    }
}

TEST_F(HttpAnswers, ShareAtMostSixConnectionsToAHost) {
    // Seven slow answers from one host: six connections at most, and the seventh waits for a slot far longer
    // than its connect timeout allows, which must not count.
    HttpRequest request{.url = Url("/trickle")};
    request.limits.connectTimeout = std::chrono::milliseconds(300);
    request.limits.silenceTimeout = std::chrono::milliseconds(300);
    std::vector<std::optional<HttpResponse>> outcomes(7);
    std::vector<Task<>> tasks;
    tasks.reserve(outcomes.size());
    auto await = [](Future<HttpResponse> future, std::optional<HttpResponse>& outcome) -> Task<> {
        outcome = co_await future;
    };
    for (auto& outcome : outcomes) tasks.push_back(await(Http::Get(request), outcome));
    ASSERT_TRUE(PumpUntil(
        [&] { return std::all_of(outcomes.begin(), outcomes.end(), [](auto& o) { return o.has_value(); }); }));
    for (const std::optional<HttpResponse>& outcome : outcomes) {
        const HttpResponse response = outcome.value_or(HttpResponse{});
        EXPECT_TRUE(response.Ok()) << response.error;
        EXPECT_EQ(response.Text(), "xxxxxx");
    }
    EXPECT_EQ(_mostConcurrent, 6);
}

TEST_F(HttpAnswers, RefuseRequestsThatMustNotBeSent) {
    struct RefusalCase {
        std::string url;
        HttpHeaders headers;
        std::string error;
    };
    const RefusalCase cases[] = {
        {Url("/count"), {{"X-Note", "one\r\nInjected: yes"}}, "The request header X-Note holds a line break"},
        {Url("/count"), {{"X-Note", "one\ntwo"}}, "The request header X-Note holds a line break"},
        {Url("/count"), {{"Bad Name", "value"}}, "The request header name \"Bad Name\" is not valid"},
        {fmt::format("ftp://user:{}@127.0.0.1:{}/count", Secret, Port()),
         {},
         fmt::format("Only http and https addresses can be fetched, not ftp://127.0.0.1:{}/count", Port())},
        {fmt::format("http://user:{}@exa mple.com/count", Secret),
         {},
         "Not a valid address: http://exa mple.com/count"},
    };
    for (const RefusalCase& refused : cases) {
        SCOPED_TRACE(refused.error);
        // The outcome comes from the queue, never from inside the call.
        const Future<HttpResponse> pending = Http::Get({.url = refused.url, .headers = refused.headers});
        EXPECT_FALSE(pending.Done());
        const HttpResponse response = Fetch({.url = refused.url, .headers = refused.headers});
        EXPECT_EQ(response.error, refused.error);
        EXPECT_EQ(response.ErrorText(), refused.error);
        EXPECT_FALSE(response.Ok());
    }
    EXPECT_EQ(Fetch({.url = Url("/count")}).Text(), "counted");
    EXPECT_EQ(_counted, 1);
}

TEST(Http, FollowsTheProxyOfTheEnvironment) {
    // Without a desktop's proxy settings, the environment's are the system's.
    const HttpResponse response = Fetch({.url = "http://user:pass@proxied.invalid/page"});
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.Text(), "via the proxy");
    EXPECT_TRUE(EnvironmentProxy().LastHead().starts_with("GET http://proxied.invalid/page HTTP/1.1\r\n"))
        << EnvironmentProxy().LastHead();
}

Task<> AwaitCatching(Future<HttpResponse> future, std::optional<HttpResponse>& outcome, bool& cancelled) {
    try {
        outcome = co_await future;
    } catch (const HttpCancelled&) {
        cancelled = true;
    }
}

TEST_F(HttpAnswers, CancelledRequestsDeliverNothing) {
    enum class Cancelling { DestroyTheAwaiter, CancelTheCall };
    for (Cancelling how : {Cancelling::DestroyTheAwaiter, Cancelling::CancelTheCall}) {
        SCOPED_TRACE(how == Cancelling::DestroyTheAwaiter ? "destroying the awaiter" : "cancelling the call");
        RawServer silent("", RawServer::Ending::Silent);
        HttpCall call = Http::Start({.url = fmt::format("http://127.0.0.1:{}/", silent.Port())});
        std::optional<HttpResponse> outcome;
        bool cancelled = false;
        Task<> task = AwaitCatching(call.Result(), outcome, cancelled);
        ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() > 0; }));
        if (how == Cancelling::DestroyTheAwaiter)
            task = Task<>();
        else
            call.Cancel();
        EXPECT_TRUE(PumpUntil([&] { return silent.ClientLeft(); })) << "the transfer went on";
        if (how == Cancelling::CancelTheCall)
            EXPECT_TRUE(PumpUntil([&] { return cancelled; }));
        else
            EXPECT_FALSE(cancelled);
        EXPECT_FALSE(outcome);
        EXPECT_EQ(call.Finished(), how == Cancelling::CancelTheCall);
    }
}

TEST_F(HttpAnswers, AnAnswerArrivingAfterTheCancelIsDropped) {
    ASSERT_TRUE(PumpUntil([] { return !MainThreadQueue::Instance().HasPending(); }));
    HttpCall call = Http::Start({.url = Url("/count")});
    std::optional<HttpResponse> outcome;
    bool cancelled = false;
    auto task = AwaitCatching(call.Result(), outcome, cancelled);
    // Waits, without running the queue, until the answer lies in it.
    ASSERT_TRUE(WaitUntil([&] { return _counted == 1 && MainThreadQueue::Instance().HasPending(); }));
    call.Cancel();
    EXPECT_TRUE(PumpUntil([&] { return cancelled; }));
    EXPECT_FALSE(outcome);
}

} // namespace

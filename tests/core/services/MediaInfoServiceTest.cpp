#include "LocalServer.h"
#include "MainThreadWait.h"
#include "RawServer.h"

#include "core/services/MediaInfoService.h"
#include "core/utils/ArgumentError.h"
#include "platform/base/JsonError.h"
#include "platform/base/OperationCancelled.h"
#include "platform/net/HttpError.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace Platform;
using namespace Vesk::Data;
using Vesk::Services::MediaInfoService;

namespace {

constexpr const char* Document = R"({
    "id": "harbour", "url": "https://ignored.example/", "title": "Harbour at dawn", "type": "VIDEO",
    "durationSeconds": 95, "format": {"framePacking": "LR", "angle": "180"},
    "sources": [{"url": "https://cdn.example/4k.mp4", "title": "4K", "width": 3840, "height": 1920,
                 "bitrate": 20000000, "audioUrl": "https://cdn.example/a.m4a", "unknown": [1]}],
    "imageTimeline": {"url": "https://cdn.example/sheet.jpg", "rows": 10, "cols": 12}})";

// How a load ended.
enum class Ending { Completed, Cancelled, Argument, Http, Json, Other };

template <class Value> Ending EndingOf(Task<Value>& task) {
    try {
        task.Result();
        return Ending::Completed;
    } catch (const OperationCancelled&) {
        return Ending::Cancelled;
    } catch (const Vesk::Utils::ArgumentError&) {
        return Ending::Argument;
    } catch (const HttpError&) {
        return Ending::Http;
    } catch (const JsonError&) {
        return Ending::Json;
    } catch (...) {
        return Ending::Other;
    }
}

class MediaInfoServiceTest : public testing::Test {
protected:
    MediaInfoServiceTest() {
        _server.Get("/info.json", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard guard(_lock);
                _userAgent = request.get_header_value("User-Agent");
            }
            response.set_content(Document, "application/json");
        });
        _server.Get("/bare.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"title": "Bare", "type": "audio"})", "application/json");
        });
        // Answers only once the test lets it, so that a load is surely still in flight.
        _server.Get("/held.json", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock guard(_lock);
            _released.wait_for(guard, std::chrono::seconds(10), [this] { return _release; });
            response.set_content(Document, "application/json");
        });
        _server.Get("/broken.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"id": "a", "sources": [)", "application/json");
        });
        _server.Get("/deep.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(fmt::format(R"({{"sources": {}{}}})", std::string(200, '['), std::string(200, ']')),
                                 "application/json");
        });
        _server.Get("/list.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[1, 2, 3]", "application/json");
        });
        _server.Get("/missing.json", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(Document, "application/json");
        });
        _server.Get("/loop.json",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop.json"); });
        _server.Get("/endless.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, ' ');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        _server.set_keep_alive_max_count(1);
        _running = std::make_unique<Testing::LocalServer>(_server);
    }
    ~MediaInfoServiceTest() override { Release(); }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _running->Port(), path);
    }
    std::string UserAgentSeen() const {
        std::lock_guard guard(_lock);
        return _userAgent;
    }
    void Release() {
        {
            std::lock_guard guard(_lock);
            _release = true;
        }
        _released.notify_all();
    }

    // Quick limits, so that the silent and endless servers are given up on at once.
    static HttpLimits Limits() {
        HttpLimits limits;
        limits.connectTimeout = std::chrono::milliseconds(2000);
        limits.silenceTimeout = std::chrono::milliseconds(300);
        limits.maxBodyBytes = 64 * 1024;
        return limits;
    }

private:
    httplib::Server _server;
    std::unique_ptr<Testing::LocalServer> _running;
    mutable std::mutex _lock; // guards _userAgent and _release
    std::condition_variable _released;
    std::string _userAgent;
    bool _release = false;
};

TEST_F(MediaInfoServiceTest, ReadsTheDocumentIntoAMediumWithItsOwnUserAgent) {
    MediaInfoService service(Limits());
    auto load = service.LoadAsync(Url("/info.json"));
    ASSERT_TRUE(PumpUntil([&] { return load.Done(); }));
    const MediaInfo info = load.Result();
    EXPECT_EQ(UserAgentSeen(), "Agent/1.0");
    EXPECT_EQ(info.id, "harbour");
    EXPECT_EQ(info.title, "Harbour at dawn");
    EXPECT_EQ(info.type, MediaType::Video);
    EXPECT_EQ(info.format, (MediaFormat{ProjectionType::Equirectangular180, StereoPacking::LeftRight}));
    EXPECT_EQ(info.duration, 95);
    EXPECT_EQ(info.imageTimeline, (ImageTimeline{"https://cdn.example/sheet.jpg", 10, 12}));
    EXPECT_FALSE(info.error);
    ASSERT_TRUE(info.sources);
    ASSERT_EQ(info.sources->size(), 1u);
    const MediaSource& source = info.sources->front();
    EXPECT_EQ(source.url, "https://cdn.example/4k.mp4");
    EXPECT_EQ(source.audioUrl, "https://cdn.example/a.m4a");
    EXPECT_EQ(source.width, 3840);
    EXPECT_EQ(source.bitrate, 20000000);

    auto bare = service.LoadAsync(Url("/bare.json"));
    ASSERT_TRUE(PumpUntil([&] { return bare.Done(); }));
    const MediaInfo plain = bare.Result();
    EXPECT_EQ(plain.type, MediaType::Undefined) << "an unknown type stays undefined";
    EXPECT_EQ(plain.format, (MediaFormat{ProjectionType::Undefined, StereoPacking::Mono}));
    EXPECT_FALSE(plain.sources);
}

TEST_F(MediaInfoServiceTest, ANewerLoadOrACancelEndsTheOlderOneAndOnlyTheLatestIsCurrent) {
    MediaInfoService service(Limits());
    auto older = service.LoadAsync(Url("/held.json"));
    const auto olderId = service.CurrentLoadId();
    auto newer = service.LoadAsync(Url("/info.json"));
    const auto newerId = service.CurrentLoadId();
    ASSERT_TRUE(PumpUntil([&] { return older.Done() && newer.Done(); }));
    EXPECT_EQ(EndingOf(older), Ending::Cancelled);
    EXPECT_EQ(EndingOf(newer), Ending::Completed);
    EXPECT_FALSE(service.IsCurrent(olderId));
    EXPECT_TRUE(service.IsCurrent(newerId));

    // Going home cancels without a load of its own.
    auto abandoned = service.LoadAsync(Url("/held.json"));
    const auto abandonedId = service.CurrentLoadId();
    service.CancelLoad();
    EXPECT_FALSE(service.IsCurrent(abandonedId));
    EXPECT_EQ(service.CurrentLoadId(), 0u);
    ASSERT_TRUE(PumpUntil([&] { return abandoned.Done(); }));
    EXPECT_EQ(EndingOf(abandoned), Ending::Cancelled);

    // An empty address fails at once, but still cancels what was in flight.
    auto held = service.LoadAsync(Url("/held.json"));
    auto empty = service.LoadAsync("");
    ASSERT_TRUE(empty.Done());
    try {
        empty.Result();
        ADD_FAILURE() << "an empty address loaded";
    } catch (const Vesk::Utils::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "URL cannot be empty");
        EXPECT_EQ(error.ParameterName(), "url");
    }
    EXPECT_TRUE(service.IsCurrent(service.CurrentLoadId())) << "the failing load is the current one";
    ASSERT_TRUE(PumpUntil([&] { return held.Done(); }));
    EXPECT_EQ(EndingOf(held), Ending::Cancelled);
}

TEST_F(MediaInfoServiceTest, EveryBadAnswerFailsTheLoad) {
    using Testing::RawServer;
    const std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n{\"id\": \"a\"";
    RawServer reset(partial, RawServer::Ending::Reset);
    RawServer truncated(partial, RawServer::Ending::CutOff);
    RawServer silent("", RawServer::Ending::Silent);
    RawServer quietBody(partial, RawServer::Ending::Silent);
    const auto raw = [](const RawServer& server) {
        return fmt::format("http://127.0.0.1:{}/info.json", server.Port());
    };
    const struct {
        const char* name;
        std::string url;
        Ending ending;
    } cases[] = {
        {"malformed JSON", Url("/broken.json"), Ending::Json},
        {"nested too deep", Url("/deep.json"), Ending::Json},
        {"not an object", Url("/list.json"), Ending::Json},
        {"status 404", Url("/missing.json"), Ending::Http},
        {"redirect loop", Url("/loop.json"), Ending::Http},
        {"endless body", Url("/endless.json"), Ending::Http},
        {"refused", fmt::format("http://127.0.0.1:{}/info.json", Platform::Testing::ClosedPort()), Ending::Http},
        {"reset", raw(reset), Ending::Http},
        {"truncated", raw(truncated), Ending::Http},
        {"silent", raw(silent), Ending::Http},
        {"silent in the body", raw(quietBody), Ending::Http},
    };
    MediaInfoService service(Limits());
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto load = service.LoadAsync(testCase.url);
        ASSERT_TRUE(PumpUntil([&] { return load.Done(); }));
        EXPECT_EQ(EndingOf(load), testCase.ending);
    }
}

} // namespace

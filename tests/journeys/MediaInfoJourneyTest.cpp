#include "LocalServer.h"
#include "LogRecorder.h"
#include "RawServer.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include "core/services/MediaInfoService.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using Platform::Testing::RawServer;

namespace {

constexpr const char* LoadFailed = "Could not load this medium. Please try again.";

// The media host on loopback, whose home feed has one card for each kind of media-info answer: a good one, which
// it gives only to the app's own User-Agent, and every way a server can fail. The app runs with short limits on
// media-info loads, so that silence and endless bodies are given up on at once.
class MediaInfoJourney : public ::testing::Test {
protected:
    MediaInfoJourney() {
        // The good answer's medium is a real clip on the same host, which the app then plays.
        VideoFixtures::MakeVideo(_media / "harbour_360.mp4", 64, 32, 20);
        _server.set_mount_point("/media", _media.Path().string());
        _server.set_keep_alive_max_count(1);
        _server.Get("/feed_v1.5.json", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Feed(), "application/json");
        });
        _server.Get("/info/good.json", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard guard(_lock);
                _userAgents.push_back(request.get_header_value("User-Agent"));
            }
            if (request.get_header_value("User-Agent") != "Agent/1.0") {
                response.status = 403;
                return;
            }
            // No type: the first source's extension gives it.
            response.set_content(fmt::format(R"({{"title": "Harbour", "format": {{"angle": "360"}},
                    "sources": [{{"url": "{}/media/harbour_360.mp4", "bitrate": 8000000}}]}})",
                                             Host()),
                                 "application/json");
        });
        _server.Get("/info/malformed.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"title": "Harbour", "sources": [)", "application/json");
        });
        _server.Get("/info/nested.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(fmt::format(R"({{"sources": {}{}}})", std::string(5000, '['), std::string(5000, ']')),
                                 "application/json");
        });
        _server.Get("/info/loop.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/info/loop.json");
        });
        _server.Get("/info/endless.json", [](const httplib::Request&, httplib::Response& response) {
            // Of a type the server does not compress: a compressor holds back what compresses well, and the app
            // would take the wait for silence.
            response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, ' ');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        _local.emplace(_server);
    }

    static Platform::HttpLimits ShortLimits() {
        Platform::HttpLimits limits;
        limits.connectTimeout = std::chrono::seconds(2);
        limits.silenceTimeout = std::chrono::seconds(1);
        limits.maxBodyBytes = 1024 * 1024;
        return limits;
    }
    std::unique_ptr<RunningApp> StartApp() {
        auto app = std::make_unique<RunningApp>(
            App::LaunchSettings{.hosts = {.mediaHost = Host()}}, [](Wendle::DI::Injector& injector) {
                injector.Add(std::make_shared<Vesk::Services::MediaInfoService>(ShortLimits()));
            });
        EXPECT_TRUE(app->StepUntil([&] { return !app->Items().empty(); })) << "the home feed loads";
        return app;
    }
    std::string Host() const { return fmt::format("http://127.0.0.1:{}", _local->Port()); }
    // The good card's medium as the player holds it.
    std::string Harbour() const { return fmt::format("Harbour, Video, {}/media/harbour_360.mp4", Host()); }
    std::vector<std::string> UserAgents() const {
        std::lock_guard guard(_lock);
        return _userAgents;
    }
    // Selects the card of that title, as the home screen does when it is tapped.
    static void Select(RunningApp& app, const std::string& title) {
        for (const auto& item : app.Items())
            if (item.title == title) return app.Emit(Vesk::Events::MediaItemSelected{item});
        ADD_FAILURE() << "no card " << title;
    }

    // Before the servers, whose ends wait for the handlers that use them.
    mutable std::mutex _lock;
    std::vector<std::string> _userAgents; // guarded by _lock
    const std::string _partial = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n{\"title\": \"Harbour\"";
    RawServer _reset{_partial, RawServer::Ending::Reset};
    RawServer _truncated{_partial, RawServer::Ending::CutOff};
    RawServer _silent{"", RawServer::Ending::Silent};

private:
    std::string Feed() const {
        const auto raw = [](const RawServer& server) {
            return fmt::format("http://127.0.0.1:{}/info.json", server.Port());
        };
        const std::vector<std::pair<std::string, std::string>> cards = {
            {"good", Host() + "/info/good.json"},
            {"refused", fmt::format("http://127.0.0.1:{}/info.json", Platform::Testing::ClosedPort())},
            {"reset", raw(_reset)},
            {"silent", raw(_silent)},
            {"truncated", raw(_truncated)},
            {"endless", Host() + "/info/endless.json"},
            {"redirect loop", Host() + "/info/loop.json"},
            {"malformed", Host() + "/info/malformed.json"},
            {"nested", Host() + "/info/nested.json"},
        };
        std::string items;
        for (const auto& [title, metaUrl] : cards)
            items += fmt::format(R"({}{{"title": "{}", "type": "video", "metaUrl": "{}"}})", items.empty() ? "" : ",",
                                 title, metaUrl);
        return fmt::format(R"({{"message": "OK", "data": {{"title": "Home", "items": [{}]}}}})", items);
    }

    TemporaryFolder _media;
    httplib::Server _server;
    std::optional<Platform::Testing::LocalServer> _local;
};

TEST_F(MediaInfoJourney, ACardOfTheHomeFeedPlaysTheMediumItsMediaInfoDescribes) {
    const auto app = StartApp();
    Select(*app, "good");
    EXPECT_TRUE(app->Busy()) << "the load shows as busy";
    ASSERT_TRUE(app->StepUntil([&] { return !app->Busy(); }));
    EXPECT_EQ(app->Playing(), Harbour());
    EXPECT_EQ(app->Get<Vesk::Models::PlayerModel>()->CurrentMedia().format.projection,
              Vesk::Data::ProjectionType::Equirectangular360);
    EXPECT_EQ(UserAgents(), std::vector<std::string>{"Agent/1.0"});
    EXPECT_TRUE(app->messages.empty()) << app->messages.front();
}

TEST_F(MediaInfoJourney, EveryBadMediaInfoAnswerTellsTheUserAndLeavesNothingBusy) {
    const auto app = StartApp();
    const auto player = app->Get<Vesk::Models::PlayerModel>();
    // Each with the reason the log gives, so that a case that fails for some other reason shows.
    const struct {
        const char* card;
        const char* reason;
    } cases[] = {
        {"refused", "refused the connection"},
        {"reset", "reset the connection"},
        {"silent", "No data from"},
        {"truncated", "broke off before its end"},
        {"endless", "is larger than 1 MiB"},
        {"redirect loop", "a redirect loop"},
        {"malformed", "Malformed JSON: parse error"},
        {"nested", "nested deeper than"},
    };
    for (const auto& [card, reason] : cases) {
        SCOPED_TRACE(card);
        player->ClearMedia();
        app->messages.clear();
        LogRecorder log;
        Select(*app, card);
        EXPECT_TRUE(app->Busy());
        ASSERT_TRUE(app->StepUntil([&] { return !app->Busy(); }));
        EXPECT_EQ(app->messages, std::vector<std::string>{LoadFailed});
        EXPECT_TRUE(std::ranges::any_of(log.lines, [&](const LogRecorder::Line& line) {
            return line.level == Platform::LogLevel::Error &&
                   line.text.starts_with("[OpenMediaCommand] Failed to load metadata: ") &&
                   line.text.find(reason) != std::string::npos;
        }));
        EXPECT_EQ(app->Playing(), "nothing");

        // The failure leaves the app able to open the next card.
        Select(*app, "good");
        ASSERT_TRUE(app->StepUntil([&] { return !app->Busy(); }));
        EXPECT_EQ(app->Playing(), Harbour());
        EXPECT_EQ(app->messages.size(), 1u);
    }
}

} // namespace

#include "LocalServer.h"
#include "MainThreadPump.h"
#include "RawServer.h"
#include "TemporaryFolder.h"

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/net/AnalyticsBatch.h"
#include "platform/net/AnalyticsClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::Testing;

namespace {

constexpr Consent Granted{ConsentIntent::Unspecified, ConsentIntent::Granted};

AnalyticsEvent Event(std::string name, std::string url = "https://cdn.example/clip.mp4") {
    return {std::move(name), {{"mediaUrl", std::move(url)}, {"qualityIndex", std::int32_t{2}}, {"enabled", true}}};
}

std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
}

// An analytics endpoint that takes batches, or refuses them with a 500 while told to.
class AnalyticsClientTest : public testing::Test {
protected:
    AnalyticsClientTest() {
        _server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            if (refusing) {
                response.status = 500;
                return;
            }
            std::lock_guard guard(_lock);
            _bodies.push_back(request.body);
            _contentTypes.push_back(request.get_header_value("Content-Type"));
            response.status = 204;
        });
        // One request to a connection, so that stopping the server never waits for idle connections to time out.
        _server.set_keep_alive_max_count(1);
        _running = std::make_unique<LocalServer>(_server);
    }

    AnalyticsClientSettings Settings(std::string url = {}) const {
        return {.url = url.empty() ? fmt::format("http://127.0.0.1:{}/events", _running->Port()) : url,
                .folder = _folder / "analytics"};
    }
    std::size_t Received() const {
        std::lock_guard guard(_lock);
        return _bodies.size();
    }
    std::vector<AnalyticsEvent> Batch(std::size_t index) const {
        std::lock_guard guard(_lock);
        EXPECT_EQ(_contentTypes.at(index), "application/json");
        return AnalyticsBatch::Read(_bodies.at(index));
    }
    std::string Body(std::size_t index) const {
        std::lock_guard guard(_lock);
        return _bodies.at(index);
    }
    std::vector<AnalyticsEvent> Kept() const { return AnalyticsStore(_folder / "analytics", 1000).ReadEvents(); }

    std::atomic<bool> refusing = false;
    TemporaryFolder _folder;

private:
    httplib::Server _server;
    std::unique_ptr<LocalServer> _running;
    mutable std::mutex _lock; // guards the two lists
    std::vector<std::string> _bodies;
    std::vector<std::string> _contentTypes;
};

TEST_F(AnalyticsClientTest, PostsABatchOnlyWithGrantedConsentAndAnAddress) {
    const struct {
        const char* name;
        Consent consent;
        bool address;
        bool posted;
    } cases[] = {
        {"granted with an address", Granted, true, true},
        {"consent not given", {}, true, false},
        {"consent denied", {ConsentIntent::Granted, ConsentIntent::Denied}, true, false},
        {"no address", Granted, false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TemporaryFolder folder;
        AnalyticsClientSettings settings = Settings();
        settings.folder = folder.Path();
        if (!testCase.address) settings.url.clear();
        AnalyticsClient client(settings);
        client.SetConsent(testCase.consent);
        const std::size_t before = Received();
        client.RecordEvent(Event("MediaPlaySuccess", "https://user:s3cr3t@cdn.example/clip.mp4"));
        client.Flush();
        if (!testCase.posted) {
            // Nothing was queued, so nothing can be sent later either.
            EXPECT_EQ(client.QueuedEvents(), 0u);
            EXPECT_FALSE(client.Uploading());
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return Received() > before && !client.Uploading(); }));
        const auto batch = Batch(before);
        ASSERT_EQ(Names(batch), std::vector<std::string>{"MediaPlaySuccess"});
        EXPECT_EQ(batch[0].parameters.size(), 3u);
        EXPECT_EQ(Body(before).find("s3cr3t"), std::string::npos) << "the password went out with the event";
        EXPECT_NE(Body(before).find("https://cdn.example/clip.mp4"), std::string::npos);
    }
}

TEST_F(AnalyticsClientTest, KeepsAFailedBatchOnDiskAndSendsItOnTheNextStart) {
    refusing = true;
    {
        AnalyticsClient first(Settings());
        first.SetConsent(Granted);
        first.RecordEvent(Event("OpenUrl"));
        first.RecordEvent(Event("MediaPlayFail"));
        first.Flush();
        ASSERT_TRUE(PumpUntil([&] { return !first.Uploading(); }));
        EXPECT_EQ(Names(Kept()), (std::vector<std::string>{"OpenUrl", "MediaPlayFail"}));
    }
    refusing = false;
    AnalyticsClient second(Settings());
    EXPECT_EQ(second.GetConsent(), Granted) << "the grant holds across runs";
    second.RecordEvent(Event("SessionStart"));
    second.Flush();
    ASSERT_TRUE(PumpUntil([&] { return !second.Uploading() && second.QueuedEvents() == 0; }));
    std::vector<std::string> sent;
    for (std::size_t index = 0; index < Received(); ++index)
        for (const auto& name : Names(Batch(index))) sent.push_back(name);
    EXPECT_EQ(sent, (std::vector<std::string>{"OpenUrl", "MediaPlayFail", "SessionStart"}));
    EXPECT_TRUE(Kept().empty()) << "what was delivered is no longer kept";

    second.SetConsent({});
    EXPECT_FALSE(std::filesystem::exists(_folder / "analytics" / "pending-events.json"));
}

TEST_F(AnalyticsClientTest, BoundsItsQueueDroppingTheOldestWithOneWarning) {
    int warnings = 0;
    Log::ListenerScope log([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("oldest are dropped") != std::string_view::npos) ++warnings;
    });
    AnalyticsClientSettings settings = Settings();
    settings.maxQueuedEvents = 3;
    settings.batchEvents = 100;
    AnalyticsClient client(settings);
    client.SetConsent(Granted);
    for (int index = 0; index < 6; ++index) client.RecordEvent(Event(fmt::format("e{}", index)));
    EXPECT_EQ(client.QueuedEvents(), 3u);
    EXPECT_EQ(warnings, 1);
    client.Flush();
    ASSERT_TRUE(PumpUntil([&] { return Received() == 1 && !client.Uploading(); }));
    EXPECT_EQ(Names(Batch(0)), (std::vector<std::string>{"e3", "e4", "e5"}));
}

TEST_F(AnalyticsClientTest, QuitFlushGivesUpOnASilentServerWithinItsLimitAndKeepsTheEvents) {
    RawServer silent("", RawServer::Ending::Silent);
    AnalyticsClient client(Settings(fmt::format("http://127.0.0.1:{}/events", silent.Port())));
    client.SetConsent(Granted);
    client.RecordEvent(Event("SessionEnd"));
    // Timed to the moment it gives up: keeping the events after that takes what the disk takes.
    std::optional<std::chrono::steady_clock::time_point> gaveUp;
    Log::ListenerScope log([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("were not sent") != std::string_view::npos && !gaveUp)
            gaveUp = std::chrono::steady_clock::now();
    });
    const auto started = std::chrono::steady_clock::now();
    client.FlushAtQuit();
    ASSERT_TRUE(gaveUp);
    const auto spent = *gaveUp - started;
    EXPECT_GE(spent, std::chrono::milliseconds(1900));
    EXPECT_LT(spent, std::chrono::milliseconds(2500));
    EXPECT_EQ(Names(Kept()), std::vector<std::string>{"SessionEnd"});
    EXPECT_FALSE(client.Uploading());
}

TEST_F(AnalyticsClientTest, QuitFlushDeliversWhatIsQueued) {
    AnalyticsClient client(Settings());
    client.SetConsent(Granted);
    client.RecordEvent(Event("SessionEnd"));
    client.FlushAtQuit();
    EXPECT_EQ(Received(), 1u);
    EXPECT_TRUE(Kept().empty());
}

} // namespace

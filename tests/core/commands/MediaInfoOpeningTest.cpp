#include "CommandContext.h"

#include "LocalServer.h"
#include "LogRecorder.h"
#include "MainThreadWait.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

namespace {

using namespace Vesk;

// Media-info documents on a loopback server; "/held/..." ones answer only once the test releases them, so
// that their load is surely still in flight.
class MediaInfoOpening : public ::testing::Test {
protected:
    MediaInfoOpening() {
        // One request a connection, so that the server stops at once instead of waiting out an idle one.
        _server.set_keep_alive_max_count(1);
        _server.Get(R"(/(held/)?(\w+)\.json)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.matches[1].length() > 0) {
                std::unique_lock guard(_lock);
                _released.wait_for(guard, std::chrono::seconds(10), [this] { return _release; });
            }
            const std::string name = request.matches[2];
            if (name == "missing") {
                response.status = 404;
                return;
            }
            // "mov" has no type of its own, so the first source's extension gives it; "empty" has no sources.
            const std::string sources = name == "empty" ? "[]"
                                                        : fmt::format(R"([{{"url": "https://cdn.example.org/{}.MOV"}},
                                                                          {{"url": "https://cdn.example.org/{}.mp4"}}])",
                                                                      name, name);
            response.set_content(
                fmt::format(R"({{"title": "{}", "sources": {}, "format": {{"angle": "360"}}}})", name, sources),
                "application/json");
        });
    }
    ~MediaInfoOpening() override { Release(); }

    void Release() {
        {
            std::lock_guard guard(_lock);
            _release = true;
        }
        _released.notify_all();
    }
    std::string Address(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}/{}.json", _local.Port(), path);
    }
    void Select(std::string_view path) {
        app.Emit(Events::MediaItemSelected{
            Data::MediaItem{.title = "card",
                            .sources = std::make_shared<std::vector<Data::MediaSource>>(
                                1, Data::MediaSource{.url = "https://cdn.example.org/card.mp4"}),
                            .metaUrl = Address(path)}});
    }
    bool Loading() { return app.Get<Models::TheaterModel>()->IsMediaInfoLoading(); }
    std::string Playing() {
        const auto player = app.Get<Models::PlayerModel>();
        if (!player->HasMedia()) return "nothing";
        const auto& medium = player->CurrentMedia();
        return fmt::format("{} {} {} sources {}", medium.title.value_or(""), medium.type, medium.format.projection,
                           medium.sources ? medium.sources->size() : 0);
    }

    CommandContext app;

private:
    // Before the server, so that they outlive the handlers, which the server's end waits for.
    std::mutex _lock;
    std::condition_variable _released;
    bool _release = false; // guarded by _lock
    httplib::Server _server;
    Platform::Testing::LocalServer _local{_server};
};

TEST_F(MediaInfoOpening, OpensFromTheDocumentAndGuessesAMissingType) {
    const struct {
        std::string path;
        std::string playing;
        std::vector<std::string> messages;
    } cases[] = {
        // The document wins over the card's own sources.
        {"mov", "mov Video Equirectangular360 sources 2", {}},
        {"empty", "empty Undefined Equirectangular360 sources 0", {}},
        {"missing", "nothing", {"error.load_media_failed"}},
    };
    for (const auto& testCase : cases) {
        app.messages.clear();
        app.Get<Models::PlayerModel>()->ClearMedia();
        Select(testCase.path);
        EXPECT_TRUE(Loading());
        ASSERT_TRUE(PumpUntil([&] { return !Loading(); })) << testCase.path;
        EXPECT_EQ(Playing(), testCase.playing);
        EXPECT_EQ(app.messages, testCase.messages);
    }
}

TEST_F(MediaInfoOpening, ANewerOpeningCancelsTheLoadAndKeepsTheFlag) {
    enum class Newer { Selection, Address, Home };
    // The selection comes last: it releases the held documents.
    for (const Newer newer : {Newer::Address, Newer::Home, Newer::Selection}) {
        LogRecorder log;
        app.Get<Models::PlayerModel>()->ClearMedia();
        Select("held/first");
        switch (newer) {
        case Newer::Selection: Select("held/second"); break;
        case Newer::Address:
            app.Emit(Events::OpenMediaUrl{"https://cdn.example.org/clip.mp4", Data::MediaType::Undefined, "", false});
            break;
        case Newer::Home: app.Emit(Events::NavigateHome{}); break;
        }
        // The first load ends cancelled, without a word, and leaves the flag to the newer opening.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(Loading(), newer == Newer::Selection);
        EXPECT_TRUE(app.messages.empty());
        EXPECT_FALSE(log.Contains("Failed to load metadata"));
        if (newer == Newer::Selection) {
            Release();
            ASSERT_TRUE(PumpUntil([&] { return !Loading(); }));
            EXPECT_EQ(Playing(), "second Video Equirectangular360 sources 2");
        } else {
            EXPECT_EQ(Playing(), newer == Newer::Address ? "common.loading Video Flat sources 1" : "nothing");
        }
    }
}

} // namespace

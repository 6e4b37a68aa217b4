/*
 * Runs the collection service against an HTTP server in the same process and checks what reaches
 * the model, the user and the log. A test dispatches a load request on the bus, then steps frames
 * until the journal, filled by the fixture's listeners, holds the expected entry. Answers arrive
 * during those frames, so results are read after the wait and not right after the dispatch. Bad
 * answers come from routes of the shared server, from a raw server with a fixed reply, or from a
 * port nobody listens on.
 */
#include "LocalServer.h"
#include "LogRecorder.h"
#include "RawServer.h"
#include "ServiceScene.h"

#include "core/events/MediaEvents.h"
#include "core/models/CollectionModel.h"
#include "core/services/CollectionService.h"
#include "localization/LC.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <optional>

using namespace Vesk;
using Platform::Testing::LocalServer;
using Platform::Testing::RawServer;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Every address carries it as its password, so that the log and the messages can be searched for it.
constexpr std::string_view Secret = "s3cr3t";

// Five entries, of which three are left out: an unknown type, no type, an empty type.
constexpr std::string_view Collection = R"({"title":"Canyons","items":[
    {"id":"a","title":"Rim","type":"VIDEO","duration":75,"thumb":"http://cdn/rim.jpg","metaUrl":"http://cdn/rim.json",
     "format":{"projection":"360","stereo":"sbs"},"sources":[{"url":"http://cdn/rim.mp4","width":3840,"height":1920}],
     "tags":["desert"]},
    {"title":"Sound","type":"audio"},
    {"title":"Nothing"},
    {"title":"Blank","type":""},
    {"title":"Ridge","type":"Image","description":"At dawn"}]})";

// Doubled braces are literal ones in the format string. No blank may follow the colons: the form
// with "0" is recognised by its exact text, as the "/elsewhere" route shows.
std::string Document(std::string_view member) {
    return fmt::format(R"({{"message":"OK","{}":{}}})", member, Collection);
}

// One line per entry, so that a whole list compares at once. An absent title or description prints
// as "-", and an absent source list counts 0, the same as an empty one.
std::string Describe(const Data::MediaItem& item) {
    return fmt::format("{} {} {}s {}/{} {} sources {}", item.title.value_or("-"), item.type, item.duration,
                       item.format.projection, item.format.stereo, item.description.value_or("-"),
                       item.sources ? item.sources->size() : 0);
}

class CollectionServiceTest : public ServiceScene {
protected:
    // The listeners come last, after the scene has loaded, so the journal starts with what the
    // test itself causes.
    CollectionServiceTest() {
        // One request a connection, so that stopping the server waits for no idle connection.
        _server.set_keep_alive_max_count(1);
        _server.Get("/feed", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Document("0"), "application/json");
        });
        _server.Get("/feed_v1.5.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Document("data"), "application/json");
        });
        // Redirects to itself, so following it ends only when the client gives up.
        _server.Get("/loop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        _server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            // Of a type that goes uncompressed, so that the bytes flow at once.
            response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                // Four chunks of 16 KiB fill the 64 KiB limit set by the bad-answer test; the
                // fifth exceeds it.
                const std::string chunk(std::size_t{16} * 1024, '[');
                // A failed write returns false, which ends the response once the client has hung
                // up; nothing else here ends it.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Stops in the middle of an entry, although the HTTP response itself is complete.
        Serve("/malformed", R"({"message":"OK","data":{"title":"Cut","items":[{"title":)");
        // The brackets balance, so this is valid JSON that has to be turned down for its content,
        // not for its syntax.
        Serve("/nested", R"({"data":{"items":)" + std::string(200, '[') + std::string(200, ']') + "}}");
        // With a blank after the colon the document is not rewritten, so its collection under "0" is not seen.
        Serve("/elsewhere", R"({"message": "OK","0":)" + std::string(Collection) + "}");
        Serve("/first", R"({"data":{"title":"First","items":[]}})", &_firstReleased);
        Serve("/second", R"({"data":{"title":"Second","items":[]}})");

        AddLocalization();
        service = AddService<Services::CollectionService>();
        scene.Load();
        model = Get<Models::CollectionModel>();
        // The title is read when the event fires, so an entry shows the model as it was at that
        // change. A cleared model gives "Changed " with nothing after it.
        Listen<Models::CollectionModel::Changed>([this](const auto&) { return "Changed " + model->Title(); });
        Listen<Events::MessageForUser>([](const Events::MessageForUser& e) { return "Message " + e.message; });
    }

    // A test that failed early must not leave a request of the server waiting.
    ~CollectionServiceTest() override { _firstReleased = true; }

    // A document at the path; held back until the flag is set, when one is given.
    void Serve(const std::string& path, std::string body, std::atomic<bool>* release = nullptr) {
        // Without a flag the loop is skipped and the answer goes out at once. With one, the
        // handler occupies a server thread until the flag is set, while other threads can still
        // answer.
        _server.Get(path, [body = std::move(body), release](const httplib::Request&, httplib::Response& response) {
            while (release && !*release) std::this_thread::yield();
            response.set_content(body, "application/json");
        });
    }
    std::string Url(int port, std::string_view path) const {
        return fmt::format("http://ana:{}@127.0.0.1:{}{}", Secret, port, path);
    }
    std::string Url(std::string_view path) const { return Url(_running.Port(), path); }
    // The same address without user and password, the form in which the log is expected to show
    // it.
    std::string PlainUrl(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _running.Port(), path);
    }
    void Load(const std::string& url) { Bus().Dispatch(Events::LoadCollectionRequest(url)); }

    std::shared_ptr<Services::CollectionService> service;
    std::shared_ptr<Models::CollectionModel> model;
    std::atomic<bool> _firstReleased = false;

private:
    httplib::Server _server;
    // Declared after the server it refers to, and therefore destroyed before it.
    LocalServer _running{_server};
};

TEST_F(CollectionServiceTest, LoadsTheVideoAndImageEntriesOfEitherDocumentForm) {
    for (const char* path : {"/feed", "/feed_v1.5.json"}) {
        SCOPED_TRACE(path);
        LogRecorder log;
        // A different title before each round keeps the second path from passing on the first
        // one's result. The journal is cleared afterwards, so this change is not counted.
        model->SetCollection("Old", {});
        journal.clear();
        Load(Url(path));
        ASSERT_TRUE(FramesUntil([&] { return !journal.empty(); }));
        EXPECT_THAT(journal, testing::ElementsAre("Changed Canyons"));
        std::vector<std::string> items;
        for (const auto& item : model->MediaItems()) items.push_back(Describe(item));
        // "VIDEO" matches regardless of case, "360" becomes Equirectangular360 and "sbs"
        // LeftRight. Ridge gives no duration or format and gets 0, Undefined and Mono.
        EXPECT_THAT(items, testing::ElementsAre("Rim Video 75s Equirectangular360/LeftRight - sources 1",
                                                "Ridge Image 0s Undefined/Mono At dawn sources 0"));
        ASSERT_EQ(model->MediaItems().size(), 2u);
        const auto& rim = model->MediaItems().front();
        EXPECT_EQ(rim.thumbUrl, "http://cdn/rim.jpg");
        EXPECT_EQ(rim.metaUrl, "http://cdn/rim.json");
        EXPECT_EQ(rim.sources->front().width, 3840);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.front().text, fmt::format("[CollectionService]> Requesting: {}", PlainUrl(path)));
        EXPECT_TRUE(log.Contains("[CollectionService]> Loaded 2 items from http://127.0.0.1:"));
        for (const auto& line : log.lines) EXPECT_THAT(line.text, Not(HasSubstr(Secret)));
    }
}

enum class Source { Route, Raw, ClosedPort };

struct BadAnswer {
    const char* name;
    Source source;
    // The path, or the raw server's reply.
    std::string content;
    // Matters for raw replies alone; route cases name it just to reach the field after it.
    RawServer::Ending ending = RawServer::Ending::CutOff;
    // An answer that arrived but cannot be read keeps the cards shown; a failed request leaves none.
    bool arrived = false;
};

TEST_F(CollectionServiceTest, ABadAnswerTellsTheUserAndAnUnreachableFeedLeavesNoCards) {
    // Announces 1000 bytes and delivers 8, so the client can tell that the body is incomplete.
    const std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"data\":";
    const BadAnswer cases[] = {
        {"refused", Source::ClosedPort, ""},
        {"not found", Source::Route, "/missing"},
        {"reset", Source::Raw, partial, RawServer::Ending::Reset},
        {"truncated", Source::Raw, partial, RawServer::Ending::CutOff},
        {"silent", Source::Raw, "", RawServer::Ending::Silent},
        {"endless", Source::Route, "/endless"},
        {"redirect loop", Source::Route, "/loop"},
        {"malformed JSON", Source::Route, "/malformed", RawServer::Ending::CutOff, true},
        {"deeply nested JSON", Source::Route, "/nested", RawServer::Ending::CutOff, true},
        {"no collection", Source::Route, "/elsewhere", RawServer::Ending::CutOff, true},
    };
    // Short bounds, so that silence and an endless body end soon.
    service->requestLimits.connectTimeout = std::chrono::milliseconds(300);
    service->requestLimits.silenceTimeout = std::chrono::milliseconds(300);
    service->requestLimits.maxBodyBytes = 64 * 1024;
    const std::string notice = LC::TR("error.load_collection_failed");
    // Pins the text itself, since a missing translation would otherwise appear on both sides of
    // the comparisons below.
    ASSERT_EQ(notice, "Could not load the collection");

    Data::MediaItem kept;
    kept.title = "Kept";
    kept.type = Data::MediaType::Video;
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        model->SetCollection("Before", {kept});
        journal.clear();
        LogRecorder log;
        // Outlives the switch, so that the raw server is still there while the frames below wait
        // for the outcome.
        std::optional<RawServer> raw;
        switch (bad.source) {
        case Source::Route: Load(Url(bad.content)); break;
        case Source::Raw:
            raw.emplace(bad.content, bad.ending);
            Load(Url(raw->Port(), "/"));
            break;
        case Source::ClosedPort: Load(Url(Platform::Testing::ClosedPort(), "/")); break;
        }
        ASSERT_TRUE(FramesUntil([&] { return !journal.empty(); }));
        // The wait ends at the first entry; two more frames let a surplus one show up before the
        // count.
        Frames(2);
        ASSERT_EQ(journal.size(), bad.arrived ? 1u : 2u) << "one message, then the change of a failed request";
        EXPECT_THAT(journal.front(), StartsWith("Message " + notice + ": "));
        // The prefix check alone would also accept a message that gives no reason.
        EXPECT_GT(journal.front().size(), ("Message " + notice + ": ").size()) << "the reason follows";
        EXPECT_THAT(journal.front(), Not(HasSubstr(Secret)));
        if (bad.arrived) {
            EXPECT_EQ(model->Title(), "Before");
            ASSERT_EQ(model->MediaItems().size(), 1u);
            EXPECT_EQ(model->MediaItems().front().title, "Kept");
        } else {
            EXPECT_EQ(journal.back(), "Changed ");
            EXPECT_EQ(model->Title(), "");
            EXPECT_TRUE(model->MediaItems().empty());
        }
        const auto errors = std::count_if(log.lines.begin(), log.lines.end(), [](const LogRecorder::Line& line) {
            return line.level == Platform::LogLevel::Error && line.text.starts_with("[CollectionService]> ");
        });
        EXPECT_EQ(errors, 1);
        for (const auto& line : log.lines) EXPECT_THAT(line.text, Not(HasSubstr(Secret)));
    }
}

TEST_F(CollectionServiceTest, TheLoadThatCompletesLastDecides) {
    Load(Url("/first"));
    Load(Url("/second"));
    ASSERT_TRUE(FramesUntil([&] { return !journal.empty(); }));
    // Released once the second answer is journaled, which fixes the order of completion. The older
    // request is not dropped, and its late answer replaces the newer collection.
    _firstReleased = true;
    ASSERT_TRUE(FramesUntil([&] { return journal.size() == 2; }));
    EXPECT_THAT(journal, testing::ElementsAre("Changed Second", "Changed First"));
}

// The home feed's address is empty while no media host is set.
TEST_F(CollectionServiceTest, AnEmptyAddressAsksForNothingAndShowsNothing) {
    LogRecorder log;
    Load("");
    Frames(3);
    // Neither a message nor a change: unlike a failed request, an empty address leaves the model
    // as it is.
    EXPECT_THAT(journal, testing::IsEmpty());
    EXPECT_FALSE(log.Contains("Requesting"));
    EXPECT_TRUE(log.Contains("[CollectionService]> No feed address, nothing to load"));
}

} // namespace

#include "ConstrainedDisk.h"
#include "LocalServer.h"
#include "MainThreadWait.h"
#include "OffscreenContext.h"
#include "PictureFixtures.h"
#include "RawServer.h"
#include "TemporaryFolder.h"
#include "TestApplication.h"

#include "core/utils/CacheFilePair.h"
#include "core/utils/FileCacher.h"
#include "core/utils/HashUtil.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/JsonRecord.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>

using namespace Platform;
using Info = FileCacher::CacheFileInfo;

namespace {

constexpr const char* Etag = "\"v1\"";
constexpr const char* Date = "Wed, 21 Oct 2015 07:28:00 GMT";

// What the server saw of one request's validators.
struct Validators {
    bool ifNoneMatch = false;
    bool ifModifiedSince = false;
    bool operator==(const Validators&) const = default;
};

class FileCacherTest : public testing::Test {
protected:
    FileCacherTest() {
        Application::Install(&_application);
        _picture = PictureFixtures::EncodeHalves(8, 4, "png");
        // Each route answers a matching validator with 304; which validators it hands out is in its name.
        const auto serve = [this](bool withEtag, bool withDate) {
            return [this, withEtag, withDate](const httplib::Request& request, httplib::Response& response) {
                {
                    std::lock_guard guard(_lock);
                    _seen.push_back({request.has_header("If-None-Match"), request.has_header("If-Modified-Since")});
                }
                if (withEtag) response.set_header("ETag", Etag);
                if (withDate) response.set_header("Last-Modified", Date);
                if ((withEtag && request.get_header_value("If-None-Match") == Etag) ||
                    (withDate && request.get_header_value("If-Modified-Since") == Date)) {
                    response.status = 304;
                    return;
                }
                response.set_content(_picture, "image/png");
            };
        };
        _server.Get("/picture.png", serve(true, true));
        _server.Get("/etag-only.png", serve(true, false));
        _server.Get("/dated.png", serve(false, true));
        _server.Get("/garbage", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("these bytes are no picture", "image/png");
        });
        // The good picture's answer with its first byte flipped on the way, once; then the good one.
        _server.Get("/corrupted-once.png", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard guard(_lock);
                _seen.push_back({request.has_header("If-None-Match"), request.has_header("If-Modified-Since")});
            }
            response.set_header("ETag", Etag);
            if (request.get_header_value("If-None-Match") == Etag) {
                response.status = 304;
                return;
            }
            std::string body = _picture;
            if (!_corrupted.exchange(true)) body[0] = static_cast<char>(body[0] ^ 0x40);
            response.set_content(body, "image/png");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        _server.set_keep_alive_max_count(1);
        _running = std::make_unique<Testing::LocalServer>(_server);
    }
    ~FileCacherTest() override { Application::Install(nullptr); }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _running->Port(), path);
    }
    std::filesystem::path CacheFolder() const { return _folder / HashUtil::GetMd5Hash("Talvo Vesk"); }
    CacheFilePair Files(const std::string& url) const {
        return CacheFilePair(CacheFolder() / HashUtil::GetMd5Hash(url));
    }
    std::vector<Validators> Seen() const {
        std::lock_guard guard(_lock);
        return _seen;
    }

    // Runs a load through the frames of a scene until it ends.
    std::shared_ptr<FileCacher> Load(const std::string& url, bool reloadIfModified = true) {
        auto load = FileCacher::Load(url, reloadIfModified);
        Task<> running = Run(load);
        EXPECT_TRUE(PumpUntil([&] {
            _clock.Advance(1.0 / 60);
            _scene.Tick();
            return running.Done();
        }));
        running.Result();
        return load.Cacher();
    }

    std::string _picture;
    TemporaryFolder _folder;

private:
    static Task<> Run(FileCacher::LoadResult load) { co_await load; }

    TestApplication _application{_folder.Path()};
    ManualClock _clock;
    Scene _scene{_clock};
    httplib::Server _server;
    std::unique_ptr<Testing::LocalServer> _running;
    mutable std::mutex _lock; // guards _seen
    std::vector<Validators> _seen;
    std::atomic<bool> _corrupted = false;
};

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(FileCacherTest, StoresACopyAndRevalidatesItWithTheValidatorsItHas) {
    const struct {
        const char* path;
        Validators sent;
        Info stored;
    } cases[] = {
        {"/picture.png", {true, true}, {Etag, std::nullopt, Date}},
        {"/etag-only.png", {true, false}, {Etag, std::nullopt, std::nullopt}},
        {"/dated.png", {false, true}, {std::nullopt, std::nullopt, Date}},
    };
    OffscreenContext context{16, 16};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        const std::string url = Url(testCase.path);
        const std::size_t before = Seen().size();

        const auto first = Load(url);
        EXPECT_TRUE(first->IsLoaded());
        EXPECT_TRUE(first->LoadedFromWeb());
        EXPECT_FALSE(first->LoadedFromCache());
        EXPECT_EQ(first->Data(), Bytes(_picture));
        ASSERT_TRUE(Files(url).Exists());
        EXPECT_EQ(JsonRecord::Read<Info>(*Files(url).ReadSidecar()), testCase.stored);
        if (context.Error().empty()) {
            const auto texture = first->Texture();
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->Width(), 8);
            EXPECT_EQ(texture->Height(), 4);
        }

        const auto second = Load(url);
        EXPECT_TRUE(second->IsLoaded());
        EXPECT_TRUE(second->LoadedFromCache());
        EXPECT_FALSE(second->LoadedFromWeb());
        EXPECT_EQ(second->Data(), Bytes(_picture));

        const auto third = Load(url, false);
        EXPECT_TRUE(third->LoadedFromCache());
        const auto seen = Seen();
        ASSERT_EQ(seen.size(), before + 2) << "a copy used without revalidation asks nothing";
        EXPECT_EQ(seen[before], Validators{}) << "the first load has no validators to send";
        EXPECT_EQ(seen[before + 1], testCase.sent);
    }
}

TEST_F(FileCacherTest, KnowsANotModifiedAnswerByItsNumberWhateverTheStatusLineSays) {
    for (const char* statusLine :
         {"HTTP/1.1 304 Not Modified", "HTTP/1.0 304 Not Modified", "HTTP/1.1 304 Unchanged"}) {
        SCOPED_TRACE(statusLine);
        Testing::RawServer server(fmt::format("{}\r\nETag: {}\r\n\r\n", statusLine, Etag),
                                  Testing::RawServer::Ending::CutOff);
        const std::string url = fmt::format("http://127.0.0.1:{}/picture.png", server.Port());
        std::filesystem::create_directories(CacheFolder());
        Files(url).Write(Bytes(_picture), JsonRecord::Write(Info{Etag, std::nullopt, std::nullopt}));

        const auto load = Load(url);
        EXPECT_TRUE(load->IsLoaded());
        EXPECT_TRUE(load->LoadedFromCache());
        EXPECT_FALSE(load->LoadedFromWeb());
        EXPECT_EQ(load->Data(), Bytes(_picture));
        EXPECT_NE(server.LastHead().find(fmt::format("If-None-Match: {}", Etag)), std::string::npos);
    }
}

TEST_F(FileCacherTest, AnUnusableCopyIsDownloadedAgainAndBothFilesRewritten) {
    const struct {
        const char* name;
        std::optional<std::string> data;
        std::optional<std::string> sidecar;
    } cases[] = {
        {"sidecar not JSON", "old", "{\"etag\": "},
        {"sidecar empty", "old", ""},
        {"sidecar not an object", "old", "[1, 2]"},
        {"no sidecar", "old", std::nullopt},
        {"empty data file", "", JsonRecord::Write(Info{Etag, std::nullopt, std::nullopt})},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::string url = Url(fmt::format("/picture.png?case={}", &testCase - cases));
        const CacheFilePair files = Files(url);
        if (testCase.data) TemporaryFolder::WriteFile(files.DataFile(), *testCase.data);
        if (testCase.sidecar) TemporaryFolder::WriteFile(files.SidecarFile(), *testCase.sidecar);
        const std::size_t before = Seen().size();

        const auto load = Load(url);
        EXPECT_TRUE(load->IsLoaded());
        EXPECT_TRUE(load->LoadedFromWeb());
        EXPECT_EQ(load->Data(), Bytes(_picture));
        ASSERT_GT(Seen().size(), before);
        EXPECT_EQ(Seen().back(), Validators{}) << "the copy is fetched afresh, not revalidated";
        EXPECT_EQ(TemporaryFolder::ReadFile(files.DataFile()), _picture);
        EXPECT_EQ(JsonRecord::Read<Info>(*files.ReadSidecar()).etag, Etag);
    }
}

TEST_F(FileCacherTest, FailuresEndTheLoadWithTheirText) {
    const struct {
        std::string url;
        bool loaded;
        std::string error;
    } cases[] = {
        {"", false, "URL is null or empty"},
        {"ftp://127.0.0.1/picture.png", false, "Invalid URL format: ftp://127.0.0.1/picture.png"},
        {"pictures/picture.png", false, "Invalid URL format: pictures/picture.png"},
        {"ftp://user:s3cr3t@127.0.0.1/a.png", false, "Invalid URL format: ftp://127.0.0.1/a.png"},
        {Url("/missing"), false, "Loaded data is null or empty"},
        {Url("/garbage"), true, "Failed to generate texture: "},
    };
    OffscreenContext context{16, 16};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        const auto load = Load(testCase.url);
        EXPECT_EQ(load->IsLoaded(), testCase.loaded);
        if (testCase.loaded) {
            EXPECT_FALSE(load->Error()) << *load->Error();
            EXPECT_FALSE(load->Texture()) << "undecodable bytes make no picture, not a blank one";
        }
        ASSERT_TRUE(load->Error());
        EXPECT_TRUE(load->Error()->starts_with(testCase.error)) << *load->Error();
        EXPECT_FALSE(Files(testCase.url).Exists()) << "a load that made no picture keeps no copy";
    }
    // An address's scheme is compared in lower case.
    EXPECT_TRUE(Load("HTTP" + Url("/picture.png").substr(4))->IsLoaded());
}

// An answer corrupted on its way, its length whole, that came with the good picture's validators: kept, it would be
// confirmed as current on every later load, and the picture never shown.
TEST_F(FileCacherTest, AnAnswerThatMakesNoPictureGivesWayToTheNextGoodOne) {
    OffscreenContext context{16, 16};
    const std::string url = Url("/corrupted-once.png");
    const auto first = Load(url);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_FALSE(first->Texture());
    EXPECT_FALSE(Files(url).Exists());

    const std::size_t before = Seen().size();
    const auto second = Load(url);
    EXPECT_TRUE(second->LoadedFromWeb());
    EXPECT_EQ(second->Data(), Bytes(_picture));
    ASSERT_EQ(Seen().size(), before + 1);
    EXPECT_EQ(Seen().back(), Validators{}) << "asked afresh, not revalidated";
    EXPECT_TRUE(Files(url).Exists());
    if (context.Error().empty()) {
        EXPECT_TRUE(second->Texture());
    }
    EXPECT_TRUE(Load(url)->LoadedFromCache()) << "the good copy is kept";
}

// A writer killed at random moments, again and again, never leaves a data file beside a sidecar of another
// write.
TEST(CacheFilePair, AKillAtAnyMomentNeverLeavesATornPair) {
    TemporaryFolder folder;
    const CacheFilePair files(folder / "entry");
    std::mt19937 random(7);
    // Up to several writes long, so that a slow (instrumented) build on a slow disk also finishes some before the
    // kill: each write syncs its two files, which takes what the disk takes.
    const auto started = std::chrono::steady_clock::now();
    files.Write(Bytes("|" + std::string(256 * 1024, 'x')), JsonRecord::Write(Info{"", std::nullopt, std::nullopt}));
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<int> microseconds(
        100, static_cast<int>(std::clamp<std::int64_t>(6 * once.count(), 30'000, 999'999)));
    int torn = 0;
    int whole = 0;
    // A kill finds a whole pair only before the first write or in the short spans between writes, which a busy
    // disk makes rarer still: the rounds go on until one kill has met such a span, or a bound is reached.
    for (int round = 0; round < 40 || (whole == 0 && round < 400); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The default action of the alarm ends the process wherever it is, like a kill.
            itimerval timer{};
            timer.it_value.tv_usec = microseconds(random);
            setitimer(ITIMER_REAL, &timer, nullptr);
            const std::string padding(256 * 1024, 'x');
            for (int write = 0;; ++write) {
                const std::string data = fmt::format("{}|{}", write, padding);
                files.Write(Bytes(data), JsonRecord::Write(Info{std::to_string(write), std::nullopt, std::nullopt}));
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM);
        // The child drew from its copy of the generator; drawing the same here moves on to the next moment.
        microseconds(random);
        if (!files.Exists()) continue;
        const auto data = files.ReadData(1 << 20);
        ASSERT_TRUE(data);
        const std::string text(data->begin(), data->end());
        const auto etag = JsonRecord::Read<Info>(*files.ReadSidecar()).etag;
        if (text.substr(0, text.find('|')) == etag)
            ++whole;
        else
            ++torn;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(whole, 0);
}

// A write that the disk refuses, full or read-only, fails with the reason and leaves either the pair as it was
// or no copy at all (which a later load fetches again), and never a torn pair or a temporary file.
TEST(CacheFilePair, AWriteThatTheDiskRefusesLeavesTheOldPairOrNone) {
    TemporaryFolder folder;
    const CacheFilePair files(folder / "entry");
    const auto write = [&](const std::string& tag, std::size_t bytes) {
        const std::string data = tag + "|" + std::string(bytes, 'x');
        files.Write(Bytes(data), JsonRecord::Write(Info{tag, std::nullopt, std::nullopt}));
    };
    for (const auto state : {ConstrainedDisk::State::Full, ConstrainedDisk::State::ReadOnly}) {
        SCOPED_TRACE(state == ConstrainedDisk::State::Full ? "full" : "read-only");
        const int status = ConstrainedDisk::Run(
            folder.Path(), state, [&](const std::filesystem::path&) { write("old", 1000); },
            [&] {
                try {
                    write("new", 512 * 1024);
                    return 1;
                } catch (const std::filesystem::filesystem_error&) {
                }
                for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                    if (entry.path().string().ends_with(Platform::AtomicFile::TemporarySuffix)) return 2;
                if (!files.Exists()) return 0;
                const auto data = files.ReadData(1 << 20);
                const auto sidecar = files.ReadSidecar();
                if (!data || !sidecar || JsonRecord::Read<Info>(*sidecar).etag != "old") return 3;
                return std::string(data->begin(), data->end()).starts_with("old|") ? 0 : 3;
            });
        if (status == ConstrainedDisk::Unavailable) GTEST_SKIP() << "no mount namespace to make a small disk in";
        EXPECT_EQ(status, 0) << "1: the write succeeded, 2: a temporary file was left, 3: the pair is torn";
    }
}

} // namespace

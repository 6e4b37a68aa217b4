/*
 * Tests the sample collection from its files on disk to the answers of the server that offers
 * them. The suite makes one tiny collection, starts a server on its folder, and shares both among
 * the tests. Helpers fetch a document or picture over HTTP and parse it, and PathOf() turns an
 * address from a document back into a path, which also locates the file on disk. The tests compare
 * documents with the media they describe, check ranges, validators and refused paths, remake a
 * stale collection, and finally run the real program against the server.
 */
#include "ProgramRun.h"
#include "TemporaryFolder.h"

#include "core/services/LegacyMediaInfoDTO.h"
#include "media/CollectionResponse.h"
#include "media/MediaParser.h"
#include "media/MediaUrlUtil.h"
#include "platform/base/JsonRecord.h"
#include "platform/render/ImageDecoder.h"
#include "platform/video/VideoPropertiesReader.h"
#include "samples/SampleCollection.h"
#include "samples/SampleServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gst/pbutils/pbutils.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using Vesk::Data::MediaSource;
using Vesk::Data::ProjectionType;
using Vesk::Data::StereoPacking;
using Vesk::Utils::MediaParser;

// The same sizes go into making the collection and into the expectations, so durations and sheet
// grids are compared with these fields instead of repeated numbers.
constexpr Samples::SampleSizes Sizes = Samples::SampleSizes::Tiny();

// One tiny collection for the whole suite, served on loopback.
class SampleCollectionTest : public ::testing::Test {
protected:
    // Ensure() has to finish before the server starts on the folder. It returns true when it made
    // the collection, which it must in a fresh temporary folder; the callback takes its messages
    // and drops them.
    static void SetUpTestSuite() {
        home = std::make_unique<TemporaryFolder>();
        EXPECT_TRUE(Samples::SampleCollection::Ensure(Folder(), Sizes, [](std::string_view) {}));
        server = std::make_unique<Samples::SampleServer>(Folder());
        server->Start();
    }
    // The server goes first, because it serves from a folder inside home.
    static void TearDownTestSuite() {
        server.reset();
        home.reset();
    }

    // A folder below home, not home itself, so that a test can put a file beside the collection
    // and ask the server for it.
    static std::filesystem::path Folder() { return *home / "samples"; }
    static std::string Host() { return server->Address(); }

    // The result is empty when no answer came at all, so a caller has to test it before reading
    // the status unless it can count on the running server.
    static httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::Client client(Host());
        return client.Get(path.c_str(), headers);
    }
    // The path of an address on the server, which must be one.
    static std::string PathOf(const std::string& url) {
        EXPECT_THAT(url, ::testing::StartsWith(Host() + "/"));
        // Cuts the host off and keeps the leading slash, so "<host>/media/a.mp4" gives
        // "/media/a.mp4". The check above does not stop the test, and an address shorter than the
        // host makes substr throw std::out_of_range.
        return url.substr(Host().size());
    }
    static Vesk::Data::CollectionData Feed() {
        const auto answer = Get("/feed_v1.5.json");
        EXPECT_EQ(answer->status, 200);
        return Platform::JsonRecord::Read<Vesk::Data::CollectionResponse>(answer->body).data;
    }
    static Vesk::Data::LegacyMediaInfoDTO Info(const std::string& url) {
        const auto answer = Get(PathOf(url));
        EXPECT_EQ(answer->status, 200) << url;
        return Platform::JsonRecord::Read<Vesk::Data::LegacyMediaInfoDTO>(answer->body);
    }
    static Platform::Picture FetchPicture(const std::string& url) {
        const auto answer = Get(PathOf(url));
        EXPECT_EQ(answer->status, 200) << url;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(answer->body.data());
        // The span only views the answer's body, so answer has to stay alive until the decoder
        // returns.
        return Platform::ImageDecoder::DecodeBytes(std::span(bytes, answer->body.size()), 0);
    }
    // Every source of every entry, from the feed or from the entry's media-info document.
    static std::vector<MediaSource> AllSources() {
        std::vector<MediaSource> all;
        // Kept in a local because the loop below refers to a member of it; iterating straight over
        // a member of the temporary could leave the loop with a destroyed list.
        const auto feed = Feed();
        for (const auto& entry : *feed.items) {
            const auto sources = entry.metaUrl ? Info(*entry.metaUrl).sources : entry.sources;
            if (sources) all.insert(all.end(), sources->begin(), sources->end());
        }
        return all;
    }

    static inline std::unique_ptr<TemporaryFolder> home;
    static inline std::unique_ptr<Samples::SampleServer> server;
};

TEST_F(SampleCollectionTest, TheFeedCoversEveryKindOfMediumAndNamesEachFileByItsFormat) {
    struct Expected {
        std::string id;
        std::string type;
        ProjectionType projection;
        StereoPacking stereo;
        bool hasInfo;
    };
    // The order counts, as entries are compared by index. hasInfo marks the entries whose sources
    // are in a separate media-info document instead of the feed.
    const std::vector<Expected> expected = {
        {"meadow_360", "video", ProjectionType::Equirectangular360, StereoPacking::Mono, true},
        {"meadow_360_tb", "video", ProjectionType::Equirectangular360, StereoPacking::TopBottom, false},
        {"meadow_180_sbs", "video", ProjectionType::Equirectangular180, StereoPacking::LeftRight, true},
        {"meadow_flat", "video", ProjectionType::Flat, StereoPacking::Mono, false},
        {"meadow_360_photo", "image", ProjectionType::Equirectangular360, StereoPacking::Mono, false},
    };
    const auto feed = Feed();
    EXPECT_EQ(feed.title, "Samples");
    ASSERT_TRUE(feed.items);
    // Has to be an ASSERT: the loop indexes the items by the size of the expected list.
    ASSERT_EQ(feed.items->size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        const auto& entry = (*feed.items)[index];
        const auto& want = expected[index];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(entry.id, want.id);
        EXPECT_FALSE(entry.title.value_or("").empty());
        EXPECT_FALSE(entry.description.value_or("").empty());
        EXPECT_EQ(entry.type, want.type);
        EXPECT_EQ(entry.duration, want.type == "video" ? Sizes.seconds : 0);
        EXPECT_EQ(MediaParser::ParseProjection(entry.format.projection), want.projection);
        EXPECT_EQ(MediaParser::ParseStereoPacking(entry.format.stereo), want.stereo);
        const auto thumb = FetchPicture(entry.thumb.value_or(""));
        // A 16:9 check in whole numbers, free of rounding: 320 by 180 gives 2880 on both sides.
        EXPECT_EQ(thumb.Width() * 9, thumb.Height() * 16);

        auto sources = entry.sources;
        if (want.hasInfo) {
            ASSERT_TRUE(entry.metaUrl);
            // An entry with a media-info document must not list sources in the feed too, so there
            // is one place to read them from.
            EXPECT_FALSE(sources);
            const auto info = Info(*entry.metaUrl);
            EXPECT_EQ(info.title, entry.title);
            // The two documents are compared by parsed value, so they need not spell the type
            // alike.
            EXPECT_EQ(MediaParser::ParseMediaType(info.type), MediaParser::ParseMediaType(entry.type));
            EXPECT_EQ(MediaParser::ParseProjection(info.format.angle), want.projection);
            EXPECT_EQ(MediaParser::ParseStereoPacking(info.format.framePacking), want.stereo);
            EXPECT_EQ(info.durationSeconds, Sizes.seconds);
            sources = info.sources;
        }
        ASSERT_TRUE(sources);
        EXPECT_EQ(sources->size(), want.type == "video" ? 2u : 1u);
        for (const auto& source : *sources) {
            // Opened from its address alone, a file still plays as what it is.
            const std::filesystem::path file = PathOf(source.url.value_or(""));
            EXPECT_EQ(Vesk::Utils::MediaUrlUtil::GetMediaTypeFromUrl(*source.url),
                      MediaParser::ParseMediaType(entry.type));
            // The stem drops the extension, and the parser must find projection and packing in the
            // bare name, as it would for a file opened without any document.
            const auto named = MediaParser::ParseFromFileName(file.stem().string());
            EXPECT_EQ(named.projection, want.projection) << file;
            EXPECT_EQ(named.stereo, want.stereo) << file;
        }
    }
}

TEST_F(SampleCollectionTest, EverySourceDecodesAtTheSizeAndLengthItsDocumentGives) {
    const auto sources = AllSources();
    // Four videos in two qualities each and one photo: 4 * 2 + 1 = 9.
    ASSERT_EQ(sources.size(), 9u);
    int separateTracks = 0;
    for (const auto& source : sources) {
        // The leading slash has to go: joining a std::filesystem path with an absolute one
        // discards the left side, so Folder() would be lost.
        const auto file = Folder() / PathOf(source.url.value_or("")).substr(1);
        SCOPED_TRACE(file.string());
        EXPECT_EQ(source.size, static_cast<std::int32_t>(std::filesystem::file_size(file)));
        EXPECT_EQ(source.title, fmt::format("{}x{}", source.width, source.height));
        if (file.extension() == ".jpg") {
            const auto photo = Platform::ImageDecoder::DecodeFile(file, 0);
            EXPECT_EQ(photo.Width(), source.width);
            EXPECT_EQ(photo.Height(), source.height);
            continue;
        }
        const auto properties = Platform::VideoPropertiesReader::ReadNow(file);
        EXPECT_EQ(properties.width, source.width);
        EXPECT_EQ(properties.height, source.height);
        // The tolerance leaves room for a container whose length is not exactly the requested
        // number of seconds.
        EXPECT_NEAR(properties.durationSeconds, Sizes.seconds, 0.3);
        EXPECT_GT(source.bitrate, 0);
        if (!source.audioUrl) continue;
        ++separateTracks;
        // The separate track is sound only, as long as the video.
        const auto track = Folder() / PathOf(*source.audioUrl).substr(1);
        // GStreamer must be initialised before the discoverer is created; repeating the call is
        // harmless.
        ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
        GstDiscoverer* discoverer = gst_discoverer_new(10 * GST_SECOND, nullptr);
        // The address is put together without escaping, so the path must be absolute and free of
        // characters that a URI reserves.
        const std::string uri = "file://" + track.string();
        GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri.c_str(), nullptr);
        ASSERT_TRUE(info);
        // Both stream lists belong to the caller and are freed below, followed by the info and the
        // discoverer. An empty list is a null pointer, which g_list_length counts as 0.
        GList* audio = gst_discoverer_info_get_audio_streams(info);
        GList* video = gst_discoverer_info_get_video_streams(info);
        EXPECT_EQ(g_list_length(audio), 1u);
        EXPECT_EQ(g_list_length(video), 0u);
        // Durations are in nanoseconds. The cast comes before the division so that fractions of a
        // second survive it.
        EXPECT_NEAR(static_cast<double>(gst_discoverer_info_get_duration(info)) / GST_SECOND, Sizes.seconds, 0.3);
        gst_discoverer_stream_info_list_free(audio);
        gst_discoverer_stream_info_list_free(video);
        gst_discoverer_info_unref(info);
        g_object_unref(discoverer);
    }
    EXPECT_EQ(separateTracks, 2); // both qualities of the 360° video
}

TEST_F(SampleCollectionTest, PreviewSheetsAreGridsOfFramesShapedLikeTheirVideo) {
    const auto feed = Feed();
    for (const auto& entry : *feed.items) {
        if (!entry.metaUrl) continue;
        const auto info = Info(*entry.metaUrl);
        SCOPED_TRACE(*entry.metaUrl);
        EXPECT_EQ(info.imageTimeline.cols, Sizes.sheetColumns);
        EXPECT_EQ(info.imageTimeline.rows, Sizes.sheetRows);
        const auto sheet = FetchPicture(info.imageTimeline.url.value_or(""));
        // The grid must divide the sheet without a remainder, otherwise the integer divisions in
        // the shape check below would lose pixels.
        EXPECT_EQ(sheet.Width() % info.imageTimeline.cols, 0);
        EXPECT_EQ(sheet.Height() % info.imageTimeline.rows, 0);
        const auto& video = info.sources->front();
        // Compares the shapes by cross-multiplying: a 160 by 80 cell of a 1280 by 640 video gives
        // 160 * 640 = 80 * 1280 = 102400.
        EXPECT_EQ(sheet.Width() / info.imageTimeline.cols * video.height,
                  sheet.Height() / info.imageTimeline.rows * video.width);
    }
}

TEST_F(SampleCollectionTest, MediaAnswerRangesAndValidators) {
    const auto file = Folder() / "media" / "meadow_360_high.mp4";
    const std::string bytes = TemporaryFolder::ReadFile(file);
    const std::string path = "/media/meadow_360_high.mp4";

    const auto whole = Get(path);
    ASSERT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, bytes);
    EXPECT_EQ(whole->get_header_value("Content-Type"), "video/mp4");
    EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");
    const std::string tag = whole->get_header_value("ETag");
    const std::string modified = whole->get_header_value("Last-Modified");
    // The pattern has to match the whole value, so the tag must begin and end with a quote; a weak
    // tag starting with W/ would fail.
    EXPECT_THAT(tag, ::testing::MatchesRegex("\".+\""));
    EXPECT_THAT(modified, ::testing::EndsWith(" GMT"));

    struct RangeCase {
        std::string range;
        int status;
        size_t first, count;
    };
    const size_t size = bytes.size();
    // Both ends of a range are inclusive, so 10-19 is ten bytes. An open end runs to the last
    // byte, and a bare -7 means the final seven. Starting at size is one past the last byte, which
    // no answer can satisfy, hence 416.
    for (const auto& [range, status, first, count] : std::vector<RangeCase>{
             {"bytes=10-19", 206, 10, 10},
             {fmt::format("bytes={}-", size - 5), 206, size - 5, 5},
             {"bytes=-7", 206, size - 7, 7},
             {fmt::format("bytes={}-", size), 416, 0, 0},
         }) {
        SCOPED_TRACE(range);
        const auto answer = Get(path, {{"Range", range}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        if (status == 206) {
            EXPECT_EQ(answer->body, bytes.substr(first, count));
            // The last position is inclusive here too, hence the minus one: first 10 and count 10
            // read "bytes 10-19/" and then the full size.
            EXPECT_EQ(answer->get_header_value("Content-Range"),
                      fmt::format("bytes {}-{}/{}", first, first + count - 1, size));
        } else {
            EXPECT_EQ(answer->get_header_value("Content-Range"), fmt::format("bytes */{}", size));
        }
    }

    struct ValidatorCase {
        std::string header, value;
        int status;
    };
    // One matching tag in a list is enough for 304. A date equal to the file's own counts as
    // unmodified, while one far older brings the whole file again.
    for (const auto& [header, value, status] : std::vector<ValidatorCase>{
             {"If-None-Match", tag, 304},
             {"If-None-Match", "\"another\", " + tag, 304},
             {"If-None-Match", "\"another\"", 200},
             {"If-Modified-Since", modified, 304},
             {"If-Modified-Since", "Thu, 01 Jan 1970 00:00:00 GMT", 200},
         }) {
        SCOPED_TRACE(header + ": " + value);
        const auto answer = Get(path, {{header, value}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        // A 304 carries no body but still repeats the tag, as the next line checks.
        EXPECT_EQ(answer->body.size(), status == 304 ? 0 : size);
        EXPECT_EQ(answer->get_header_value("ETag"), tag);
    }
}

TEST_F(SampleCollectionTest, DocumentsAreValidatedByWhatTheyHoldAfterTheAddressIsFilledIn) {
    const auto first = Get("/feed_v1.5.json");
    ASSERT_EQ(first->status, 200);
    // The placeholder must be replaced on the way out, so a client sees only real addresses.
    EXPECT_EQ(first->body.find("@HOST@"), std::string::npos);
    const std::string tag = first->get_header_value("ETag");
    EXPECT_EQ(Get("/feed_v1.5.json", {{"If-None-Match", tag}})->status, 304);
    // Another server of the same folder writes other addresses, so its tag differs.
    Samples::SampleServer other(Folder());
    // Both servers run at the same time and so listen on different addresses, which makes their
    // filled-in documents differ although the file is the same.
    other.Start();
    httplib::Client client(other.Address());
    const auto elsewhere = client.Get("/feed_v1.5.json");
    EXPECT_NE(elsewhere->get_header_value("ETag"), tag);
    EXPECT_EQ(client.Get("/feed_v1.5.json", {{"If-None-Match", tag}})->status, 200);
}

TEST_F(SampleCollectionTest, ServesTheSitePagesAndNothingOutsideTheCollection) {
    for (const auto& [path, title] :
         {std::pair{"/static/terms", "Terms of use"}, std::pair{"/static/privacy", "Privacy"}}) {
        const auto page = Get(path);
        ASSERT_EQ(page->status, 200);
        EXPECT_THAT(page->get_header_value("Content-Type"), ::testing::StartsWith("text/html"));
        EXPECT_THAT(page->body, ::testing::HasSubstr(fmt::format("<h1>{}</h1>", title)));
    }
    // The file really exists one level above the served folder. The 404 answers below therefore
    // show a refusal and not merely an absent file.
    TemporaryFolder::WriteFile(*home / "secret.txt", "not for you");
    // Besides paths that climb out, plain or percent-encoded, these cover a file that does not
    // exist, the collection's own stamp, and the bare directories.
    for (const std::string path : {"/", "/media/none.mp4", "/../secret.txt", "/media/../../secret.txt",
                                   "/%2e%2e/secret.txt", "/.made", "/media"}) {
        const auto answer = Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
}

TEST_F(SampleCollectionTest, AMadeCollectionIsReusedAndAStaleOneMadeAnew) {
    const auto stamp = Folder() / ".made";
    const auto feed = Folder() / "feed_v1.5.json";
    const auto written = std::filesystem::last_write_time(feed);
    // False means that nothing was made; the unchanged write time confirms that the feed was not
    // rewritten.
    EXPECT_FALSE(Samples::SampleCollection::Ensure(Folder(), Sizes, [](std::string_view) {}));
    EXPECT_EQ(std::filesystem::last_write_time(feed), written);

    TemporaryFolder stale;
    const auto folder = stale / "samples";
    // A stamp with other contents marks the folder as stale. The leftover file then shows whether
    // the remake replaces the folder or merely writes over it.
    TemporaryFolder::WriteFile(folder / ".made", "an older make\n");
    TemporaryFolder::WriteFile(folder / "leftover.txt", "x");
    EXPECT_TRUE(Samples::SampleCollection::Ensure(folder, Sizes, [](std::string_view) {}));
    EXPECT_TRUE(Samples::SampleCollection::IsReady(folder, Sizes));
    EXPECT_FALSE(std::filesystem::exists(folder / "leftover.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "feed_v1.5.json"));
    EXPECT_TRUE(std::filesystem::exists(stamp));
    // Nothing of the make is left beside the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stale.Path()), {}), 1);
}

TEST_F(SampleCollectionTest, TheProgramLoadsTheCollectionAsItsHomeFeed) {
    TemporaryFolder programHome;
    // Keeps the run apart from the user's session: settings, cache and data go to the temporary
    // home, the bus address names a socket this test never creates, and video goes to SDL's
    // offscreen driver.
    const ProgramRun::Environment environment{
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (programHome.Path() / "no-bus").string()},
        {"SDL_VIDEODRIVER", "offscreen"},
        {"XDG_CONFIG_HOME", (programHome.Path() / "config").string()},
        {"XDG_CACHE_HOME", (programHome.Path() / "cache").string()},
        {"XDG_DATA_HOME", (programHome.Path() / "data").string()},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        // The GL driver frees its caches after the leak checker looked.
        {"LSAN_OPTIONS", "detect_leaks=0"},
    };
    ProgramRun run(TALVO_VESK_PROGRAM, {"--media-host", Host(), "--site-host", Host()}, programHome.Path(),
                   environment);
    ASSERT_TRUE(run.Started());
    // The five items are the entries of the feed, and the address in the line shows that the
    // program took its feed from this server.
    EXPECT_TRUE(run.WaitForLine(fmt::format("[CollectionService]> Loaded 5 items from {}/feed_v1.5.json", Host())))
        << run.Output();
}

} // namespace

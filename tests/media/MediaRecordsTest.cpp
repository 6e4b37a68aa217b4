#include "media/MediaInfo.h"
#include "media/MediaItem.h"
#include "media/PlayerEnumerations.h"
#include "platform/base/JsonRecord.h"

#include <gtest/gtest.h>

using namespace Vesk::Data;

namespace {

MediaSourceArray Sources(int count) { return std::make_shared<std::vector<MediaSource>>(count); }

TEST(MediaItem, IsEmptyOnlyWithoutMetaUrlAndSources) {
    struct Case {
        std::optional<std::string> metaUrl;
        MediaSourceArray sources;
        bool empty;
    };
    const Case cases[] = {
        {"", nullptr, false},
        {"", Sources(0), false},
        {std::nullopt, nullptr, true},
        {std::nullopt, Sources(0), true},
        {std::nullopt, Sources(1), false},
    };
    for (const auto& c : cases) {
        MediaItem item;
        item.metaUrl = c.metaUrl;
        item.sources = c.sources;
        EXPECT_EQ(item.IsEmpty(), c.empty) << c.metaUrl.has_value() << " " << (c.sources ? c.sources->size() : -1);
    }
}

TEST(MediaInfo, FromSourcesSharesTheArrayAndCopiesTheRest) {
    MediaItem item;
    item.sources = Sources(2);
    auto info = MediaInfo::FromSources(item.sources, "Title", MediaType::Video,
                                       {ProjectionType::Equirectangular360, StereoPacking::TopBottom});
    EXPECT_EQ(info.id, std::string());
    EXPECT_EQ(info.duration, 0);
    EXPECT_EQ(info.imageTimeline, ImageTimeline{});
    EXPECT_EQ(info.error, std::nullopt);
    EXPECT_EQ(info.format.stereo, StereoPacking::TopBottom);

    auto copy = info;
    copy.title = "Other";
    (*copy.sources)[0].error = true;
    EXPECT_EQ(info.title, "Title");
    EXPECT_TRUE((*item.sources)[0].error);
    EXPECT_TRUE((*info.sources)[0].error);
}

TEST(MediaInfo, FromSourceMakesOneSourceEvenForAnEmptyAddress) {
    auto info = MediaInfo::FromSource("", std::nullopt, MediaType::Image, {});
    ASSERT_NE(info.sources, nullptr);
    ASSERT_EQ(info.sources->size(), 1u);
    MediaSource expected;
    expected.url = "";
    EXPECT_EQ((*info.sources)[0], expected);
    EXPECT_EQ(info.title, std::nullopt);
    EXPECT_EQ(info.format, (MediaFormat{ProjectionType::Undefined, StereoPacking::Mono}));
}

struct Document {
    MediaSourceArray sources;
    ImageTimeline imageTimeline;

    static void JsonFields(auto&& field) {
        field("sources", &Document::sources);
        field("imageTimeline", &Document::imageTimeline);
    }
};

TEST(MediaSource, ReadsFromADocumentAndSaturatesLargeSizes) {
    auto document = Platform::JsonRecord::Read<Document>(R"({
        "sources": [
            {"url": "https://example.com/a.mp4", "audioUrl": "", "title": "4K", "size": 4294967296,
             "bitrate": 12000000, "width": 3840, "height": 2160, "error": false, "extra": 1},
            {"url": "b.mp4", "codec": null}
        ],
        "imageTimeline": {"url": "https://example.com/sheet.jpg", "rows": 10, "cols": 10}
    })");
    ASSERT_NE(document.sources, nullptr);
    ASSERT_EQ(document.sources->size(), 2u);
    const auto& first = (*document.sources)[0];
    EXPECT_EQ(first.url, "https://example.com/a.mp4");
    EXPECT_EQ(first.audioUrl, std::string());
    EXPECT_EQ(first.codec, std::nullopt);
    EXPECT_EQ(first.size, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(first.width, 3840);
    EXPECT_EQ((*document.sources)[1].size, 0);
    EXPECT_EQ(document.imageTimeline, (ImageTimeline{"https://example.com/sheet.jpg", 10, 10}));
}

TEST(Enumerations, PrintUnderTheirNames) {
    using namespace MultiMediaPlayer;
    EXPECT_EQ(fmt::format("{}", MediaType::Video), "Video");
    EXPECT_EQ(fmt::format("{}", ProjectionType::Equirectangular180), "Equirectangular180");
    EXPECT_EQ(fmt::format("{}", StereoPacking::LeftRight), "LeftRight");
    EXPECT_EQ(fmt::format("{}", DisplayType::D360), "D360");
    EXPECT_EQ(fmt::format("{}", Vesk::Utils::MediaSourceType::Https), "Https");
    EXPECT_EQ(fmt::format("[{0}]> {1}", "Theater", MultiPlayerEventType::TimedMetadataChanged),
              "[Theater]> TimedMetadataChanged");
    EXPECT_EQ(fmt::format("{}", Error::LoadFailed), "LoadFailed");
    EXPECT_EQ(fmt::format("{}", PlaybackErrorType::FileNotFound), "FileNotFound");
    // Decoder numbers without a name are passed through and still print.
    EXPECT_EQ(fmt::format("{}", static_cast<MultiPlayerEventType>(42)), "42");
}

} // namespace

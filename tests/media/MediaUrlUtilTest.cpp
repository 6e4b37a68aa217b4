#include "media/MediaUrlUtil.h"

#include <gtest/gtest.h>

using Vesk::Data::MediaType;
using Vesk::Utils::MediaSourceType;
using Vesk::Utils::MediaUrlUtil;

namespace {

TEST(MediaUrlUtil, TellsTheKindOfAddress) {
    const std::pair<std::optional<std::string_view>, MediaSourceType> cases[] = {
        {std::nullopt, MediaSourceType::Unknown},
        {"", MediaSourceType::Unknown},
        {"/storage/emulated/0/DCIM/clip.mp4", MediaSourceType::LocalFile},
        {"file:///home/user/clip.mp4", MediaSourceType::LocalFile},
        {"FILE:/tmp/a.jpg", MediaSourceType::LocalFile},
        {"content://media/external/video/media/12", MediaSourceType::Content},
        {"http://example.com/a.mp4", MediaSourceType::Http},
        {"HTTPS://user:pass@example.com/a.mp4", MediaSourceType::Https},
        {"https://", MediaSourceType::Unknown},
        {"ftp://example.com/a.mp4", MediaSourceType::Unknown},
        {"//example.com/a.mp4", MediaSourceType::Unknown},
        {"clip.mp4", MediaSourceType::Unknown},
        {"relative/clip.mp4", MediaSourceType::Unknown},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(std::string(url.value_or("(absent)")));
        EXPECT_EQ(MediaUrlUtil::GetSourceType(url), expected);
    }
    EXPECT_TRUE(MediaUrlUtil::IsLocalSource("/sdcard/a.jpg"));
    EXPECT_TRUE(MediaUrlUtil::IsLocalSource("content://media/1"));
    EXPECT_FALSE(MediaUrlUtil::IsLocalSource("https://example.com/a.jpg"));
    EXPECT_FALSE(MediaUrlUtil::IsLocalSource(std::nullopt));
}

TEST(MediaUrlUtil, FindsTheMediaTypeOfAnExtension) {
    const std::pair<std::string_view, MediaType> cases[] = {
        {"IMG_0001.HEIC", MediaType::Image},
        {"/storage/a/photo.Jpeg", MediaType::Image},
        {"movie.mov", MediaType::Video},
        {"noextension", MediaType::Undefined},
        {"endsinadot.", MediaType::Undefined},
        {"/dir.mp4/file", MediaType::Undefined},
        {"clip.mkv", MediaType::Undefined},
        // A file path is read whole, query-like text included.
        {"clip.mp4?x=1", MediaType::Undefined},
        {"/sdcard/clip.mp4?x=1", MediaType::Undefined},
        // Of a web address only the path counts.
        {"https://example.com/clip.mp4?projection=360", MediaType::Video},
        {"https://cdn.example.com/v/clip.MP4?Expires=1700000000&Signature=a.b.c#t=10", MediaType::Video},
        {"http://user:pass@example.com/pic.png#top", MediaType::Image},
        {"https://example.com/watch?file=clip.mp4", MediaType::Undefined},
        {"https://example.com", MediaType::Undefined},
        {"https://example.com/", MediaType::Undefined},
        {std::string_view("a\0.mp4", 6), MediaType::Undefined},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(std::string(url));
        EXPECT_EQ(MediaUrlUtil::GetMediaTypeFromUrl(url), expected);
    }
    EXPECT_THROW(MediaUrlUtil::GetMediaTypeFromUrl(std::nullopt), std::invalid_argument);
    EXPECT_EQ(MediaUrlUtil::ExtensionToMediaType().size(), 9u);
}

TEST(MediaUrlUtil, LeavesCredentialsOutOfShownAddresses) {
    const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
        {std::nullopt, ""},
        {"https://user:secret@example.com/a.mp4?x=1", "https://example.com/a.mp4?x=1"},
        {"HTTP://user@example.com:8080", "HTTP://example.com:8080"},
        {"ftp://me:p@ss@example.com/f", "ftp://example.com/f"},
        {"https://example.com/path@segment", "https://example.com/path@segment"},
        {"https://example.com/?mail=a@b.c", "https://example.com/?mail=a@b.c"},
        {"/storage/user@host/clip.mp4", "/storage/user@host/clip.mp4"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(MediaUrlUtil::WithoutCredentials(url), expected);
}

} // namespace

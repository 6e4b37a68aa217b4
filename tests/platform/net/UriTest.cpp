#include "platform/net/Uri.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Platform;

namespace {

struct ParseCase {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
    const char* fragment;
    const char* redacted;
};

TEST(Uri, SplitsAddressesIntoParts) {
    const ParseCase cases[] = {
        {"HTTPS://User:Secret@Example.COM:8443/a%20b/c?x=1&y=%2F#top", "https", "example.com", 8443, "/a%20b/c",
         "x=1&y=%2F", "top", "https://example.com:8443/a%20b/c?x=1&y=%2F#top"},
        {"http://[::1]:8080/", "http", "::1", 8080, "/", "", "", "http://[::1]:8080/"},
        {"http://user@host", "http", "host", -1, "", "", "", "http://host"},
        {"http://h/my clip\xC3\xA4.mp4", "http", "h", -1, "/my%20clip%C3%A4.mp4", "", "",
         "http://h/my%20clip%C3%A4.mp4"},
        {"file:///tmp/clip.mp4", "file", "", -1, "/tmp/clip.mp4", "", "", "file:///tmp/clip.mp4"},
    };
    for (const ParseCase& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto uri = Uri::Parse(expected.text);
        ASSERT_TRUE(uri);
        EXPECT_EQ(uri->Scheme(), expected.scheme);
        EXPECT_EQ(uri->Host(), expected.host);
        EXPECT_EQ(uri->Port(), expected.port);
        EXPECT_EQ(uri->Path(), expected.path);
        EXPECT_EQ(uri->Query(), expected.query);
        EXPECT_EQ(uri->Fragment(), expected.fragment);
        EXPECT_EQ(uri->Redacted(), expected.redacted);
        EXPECT_EQ(Uri::ForLog(expected.text), expected.redacted);
    }
    EXPECT_EQ(Uri::Parse("HTTPS://User:Secret@Example.COM:8443/")->ToString(), "https://User:Secret@example.com:8443/");
    EXPECT_EQ(Uri::Parse("https://host/")->EffectivePort(), 443);
}

TEST(Uri, RefusesWhatIsNoAbsoluteAddress) {
    for (const char* text : {"", "relative/path.json", "//host/path", "http://exa mple.com/", "http://host/%zz",
                             "http://host/a\r\nInjected: yes", "http://host/\x7F"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Uri::Parse(text));
    }
    EXPECT_FALSE(Uri::Parse(std::string_view("http://host/\0x", 14)));
}

TEST(Uri, KeepsCredentialsOutOfTextThatDoesNotParse) {
    EXPECT_EQ(Uri::ForLog("http://user:secret@bad host/a@b"), "http://bad host/a@b");
    EXPECT_EQ(Uri::ForLog("not an address @ all"), "not an address @ all");
}

TEST(Uri, EncodesAndDecodesPercentEscapes) {
    EXPECT_EQ(Uri::Encode("a b/\xC3\xA4?&~"), "a%20b%2F%C3%A4%3F%26~");
    EXPECT_EQ(Uri::Encode("a b/c", "/"), "a%20b/c");
    EXPECT_EQ(Uri::Decode("a%20b%2F%C3%a4+"), "a b/\xC3\xA4+");
    EXPECT_EQ(Uri::Decode("%00"), std::string(1, '\0'));
    EXPECT_FALSE(Uri::Decode("%zz"));
    EXPECT_FALSE(Uri::Decode("100%"));
}

TEST(Uri, BuildsFileUrlsFromLocalPaths) {
    EXPECT_EQ(Uri::FromLocalPath("/tmp/my clip#1?.mp4").ToString(), "file:///tmp/my%20clip%231%3F.mp4");
    const Uri relative = Uri::FromLocalPath("clip.mp4");
    EXPECT_EQ(relative.Scheme(), "file");
    EXPECT_EQ(Uri::Decode(relative.Path()), (std::filesystem::current_path() / "clip.mp4").string());
}

} // namespace

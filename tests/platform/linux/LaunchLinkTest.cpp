#include "platform/linux/LaunchLink.h"
#include "platform/net/Uri.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Platform;

namespace {

// Works in a folder whose name needs encoding, and goes back to where it was.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : _previous(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path _previous;
};

TEST(LaunchLink, LinksPassUnchangedAndPathsBecomeAbsoluteFileLinks) {
    TemporaryFolder temporary;
    // The temporary folder's own name has only letters and digits, which a link keeps as they are.
    const std::string here = "file://" + temporary.Path().string() + "/Kansio%205%25%20%232";
    const WorkingFolder folder(temporary / "Kansio 5% #2");
    struct Case {
        std::string_view argument;
        std::string link;
        std::string path; // what the link's path decodes to; empty for an argument that was a link already
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"talvovr://play?url=https%3A%2F%2Fmedia.example%2Fa%20b.mp4&vr=true",
         "talvovr://play?url=https%3A%2F%2Fmedia.example%2Fa%20b.mp4&vr=true", ""},
        {"talvovr://url=https://media.example/x.mp4", "talvovr://url=https://media.example/x.mp4", ""},
        {"file:///srv/My%20Clip.mp4", "file:///srv/My%20Clip.mp4", ""},
        {"FILE:///srv/raw #1.mp4", "FILE:///srv/raw #1.mp4", ""},
        {"https://user:secret@media.example/v.mp4?t=1#x", "https://user:secret@media.example/v.mp4?t=1#x", ""},
        {"web+talvo:anything", "web+talvo:anything", ""},
        {"/srv/Media/My Clip 100% #1.mp4", "file:///srv/Media/My%20Clip%20100%25%20%231.mp4",
         "/srv/Media/My Clip 100% #1.mp4"},
        {"/srv/Фото/東京.jpg", "file:///srv/%D0%A4%D0%BE%D1%82%D0%BE/%E6%9D%B1%E4%BA%AC.jpg", "/srv/Фото/東京.jpg"},
        {"/", "file:///", "/"},
        {"clip one.mp4", here + "/clip%20one.mp4", temporary.Path().string() + "/Kansio 5% #2/clip one.mp4"},
        {"./sub/../take:1.mp4", here + "/take:1.mp4", temporary.Path().string() + "/Kansio 5% #2/take:1.mp4"},
        {"sub/a:b.mp4", here + "/sub/a:b.mp4", temporary.Path().string() + "/Kansio 5% #2/sub/a:b.mp4"},
        {"1080p:clip.mp4", here + "/1080p:clip.mp4", temporary.Path().string() + "/Kansio 5% #2/1080p:clip.mp4"},
        {"-", here + "/-", temporary.Path().string() + "/Kansio 5% #2/-"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.argument);
        const auto link = LaunchLink::FromArgument(testCase.argument);
        ASSERT_TRUE(link);
        EXPECT_EQ(*link, testCase.link);
        if (testCase.path.empty()) continue;
        // The link must lead back to the file for whoever reads it as a URI.
        const auto uri = Uri::Parse(*link);
        ASSERT_TRUE(uri);
        EXPECT_EQ(uri->Scheme(), "file");
        EXPECT_EQ(uri->Host(), "");
        EXPECT_EQ(Uri::Decode(uri->Path()), testCase.path);
        EXPECT_EQ(uri->Query(), "");
        EXPECT_EQ(uri->Fragment(), "");
    }
}

TEST(LaunchLink, AnArgumentWithANulIsRefused) {
    EXPECT_EQ(LaunchLink::FromArgument(std::string_view("/srv/a\0b.mp4", 12)), std::nullopt);
    EXPECT_EQ(LaunchLink::FromArgument(std::string_view("talvovr://play\0", 15)), std::nullopt);
}

} // namespace

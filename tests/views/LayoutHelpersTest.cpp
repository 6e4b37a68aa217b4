/*
 * Covers three small helpers: the filter on addresses to open, the component that picks which
 * address to open, and the element that removes developer objects from a release build. A
 * recording opener is installed for each test, so addresses that pass the filter end in a list and
 * no browser starts.
 */
#include "TestApplication.h"
#include "ViewScene.h"

#include "platform/device/UrlOpener.h"
#include "platform/ui/TextField.h"
#include "views/widgets/DevElement.h"
#include "views/widgets/OpenUrl.h"

#include <string>
#include <vector>

namespace {

// Both kinds of request go into one list, the settings page under a fixed text, so a test can
// check their order together.
class RecordingOpener final : public Platform::IUrlOpener {
public:
    void OpenBrowser(const std::string& url) override { opened.push_back(url); }
    void OpenAppSettings() override { opened.push_back("settings page"); }
    std::vector<std::string> opened;
};

class LayoutHelpersTest : public ViewScene {
protected:
    LayoutHelpersTest() { Platform::UrlOpener::Install(&opener); }
    // The installed pointer refers to a member, so it is withdrawn here: a destructor's body runs
    // before the members are destroyed.
    ~LayoutHelpersTest() override { Platform::UrlOpener::Install(nullptr); }
    RecordingOpener opener;
};

// The scheme decides, whatever its case. An address without a scheme, an empty one and one with a
// line break inside are refused.
TEST_F(LayoutHelpersTest, OnlyWebAddressesAndTheSettingsPageAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/terms", true},
        {"HTTP://example.org/privacy", true},
        {"app-settings:", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org/terms", false},
        {"https://example.org/a\nb", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) EXPECT_EQ(Platform::UrlOpener::Open(url), opens) << url;
    // Addresses arrive as they were written, with HTTP still in capitals, and the app-settings:
    // address goes to OpenAppSettings instead of the browser.
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"https://example.org/terms", "HTTP://example.org/privacy", "settings page"}));
}

// Both components name the same fixed address; only the one given the field lets the typed text
// replace it.
TEST_F(LayoutHelpersTest, AnAddressTypedIntoTheFieldWinsOverTheFixedOne) {
    auto& rect = Platform::UiBuilder::CreateRect(*root, "Field");
    auto field = rect.Object().AddComponent<Platform::TextField>();
    field->SetText("https://typed.example/");
    auto withField = rect.Object().AddComponent<OpenUrl>("https://fixed.example/", field);
    auto fixed = rect.Object().AddComponent<OpenUrl>("https://fixed.example/");
    withField->OpenURL();
    fixed->OpenURL();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://typed.example/", "https://fixed.example/"}));
}

TEST_F(LayoutHelpersTest, ADeveloperObjectStaysOnlyInADebugBuild) {
    auto debugOnly = scene.CreateObject("Debug build");
    debugOnly->AddComponent<Vesk::DevElement>();
    EXPECT_TRUE(debugOnly->ActiveSelf());

    // A local object stands in as the application from here on, so it must be uninstalled before
    // the test ends.
    TestApplication release({}, {}, Platform::BuildKind::Release);
    Platform::Application::Install(&release);
    auto releaseOnly = scene.CreateObject("Release build");
    releaseOnly->AddComponent<Vesk::DevElement>();
    // The element acts within the first frame after it is added, so the object is checked only
    // after this step.
    Step();
    EXPECT_FALSE(releaseOnly->ActiveSelf());
    Platform::Application::Install(nullptr);
}

} // namespace

#include "AnalyticsScope.h"
#include "RunningApp.h"

#include "platform/device/CameraCapture.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/render/Camera.h"
#include "platform/xr/Viewer.h"
#include "platform/xr/ViewerControls.h"
#include "platform/xr/XrLoaderManager.h"
#include "viewing/vr/VRModeManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A screen that keeps what the app asked of it.
class RecordingScreen final : public Platform::IScreen {
public:
    float Brightness() const override { return brightness; }
    void SetBrightness(float value) override { brightness = value; }
    void SetMode(Platform::ScreenMode value) override { mode = value; }
    Platform::ScreenMode Mode() const override { return mode; }
    void SetSleep(Platform::ScreenSleep value) override { sleep = value; }
    float MetresPerPixel() const override { return 0; }
    bool CanRotate() const override { return false; }

    // The start value that the failed switch expects to find untouched, so a change here needs the
    // same change there.
    float brightness = 0.4f;
    Platform::ScreenMode mode = Platform::ScreenMode::Windowed;
    Platform::ScreenSleep sleep = Platform::ScreenSleep::Allowed;
};

// Keeps the recording screen installed for as long as the scope lives. The member exists before
// the constructor body runs and is destroyed after the destructor body, so the installed pointer
// never refers to a dead screen.
class ScreenScope {
public:
    ScreenScope() { Platform::Screen::Install(&screen); }
    ~ScreenScope() { Platform::Screen::Install(nullptr); }
    RecordingScreen screen;
};

// A loader that cannot start, as on a device without the viewer's runtime.
class FailingLoader final : public Platform::XrLoader {
public:
    std::string Name() const override { return "Failing"; }
    bool Initialize() override { return false; }
    void Start() override {}
    void Stop() override {}
    void Deinitialize() override {}
};

// A camera the user will not let the app use.
class RefusedCamera final : public Platform::ICameraCapture {
public:
    std::vector<std::string> Devices() const override { return {"Back"}; }
    // The future stays open until the test completes the promise, which lets a test act while the
    // permission question is still unanswered.
    Platform::Future<bool> RequestPermission() override {
        ++requests;
        return answer.GetFuture();
    }
    std::unique_ptr<Platform::ICameraStream> Open(std::function<void(std::shared_ptr<const Platform::CameraFrame>)>,
                                                  std::function<void(std::string)>) override {
        ++opened;
        return nullptr;
    }

    Platform::Promise<bool> answer;
    int requests = 0;
    int opened = 0;
};

class RecordingOpener final : public Platform::IUrlOpener {
public:
    void OpenBrowser(const std::string& url) override { pages.push_back(url); }
    // Goes into the same list as web pages, so one comparison shows both that the settings were
    // opened and that no page was.
    void OpenAppSettings() override { pages.push_back("app settings"); }
    std::vector<std::string> pages;
};

class VrModeJourneyTest : public ::testing::Test {
protected:
    VRModeManager& Manager() { return *app.Host().GetScene().FindObjectOfType<VRModeManager>(); }
    int Count(const std::string& name) const {
        // Counts exact matches among the events recorded so far; an event that was never sent
        // gives 0.
        const auto names = analytics.client.Names();
        return static_cast<int>(std::ranges::count(names, name));
    }
    void Step(double seconds = 1.0 / 60) { app.Host().Step(seconds); }

    // Order matters: the screen and analytics stand in before the app is built and, as members are
    // destroyed in reverse, stay until it is gone. The reference must follow the scope it points
    // into.
    ScreenScope scope;
    RecordingScreen& screen = scope.screen;
    AnalyticsScope analytics;
    RunningApp app;
};

// One continuous session: the counters run on from phase to phase, so the recentering of the
// switch is still included when the held trigger is checked.
TEST_F(VrModeJourneyTest, TheViewerTakesTheScreenHoldsToRecenterAndGivesEverythingBackOnClose) {
    // The recorder starts at Allowed, so Never can only have come from the app.
    EXPECT_EQ(screen.sleep, Platform::ScreenSleep::Never) << "the screen never sleeps from start-up on";
    int recenters = 0, exits = 0;
    Manager().OnRecenterRequested.Add([&] { ++recenters; });
    Manager().OnVRModeExit.Add([&] { ++exits; });

    Manager().SwitchToVRMode();
    // No frame has run yet, so the flag and the full screen must be set within the call itself.
    EXPECT_TRUE(Manager().IsVrMode()) << "at once";
    EXPECT_EQ(screen.mode, Platform::ScreenMode::FullScreen);
    // The user brightens the screen while the switch waits; that is the brightness to give back.
    screen.brightness = 0.5f;
    ASSERT_TRUE(app.StepUntil([&] { return Platform::Viewer::Running(); }));
    EXPECT_FLOAT_EQ(screen.brightness, VRModeManager::VrBrightness);
    // The switch ends with a recentering of its own, which brings the count to 1.
    ASSERT_TRUE(app.StepUntil([&] { return recenters == 1; }));
    EXPECT_EQ(Count("VrModeEntered"), 1);

    // A second EnterVrMode in VR mode changes nothing.
    Manager().SwitchToVRMode();
    // One second of frames, so that a wrongly started second switch would have time to show.
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(recenters, 1);
    EXPECT_EQ(Count("VrModeEntered"), 1);

    // The picture is split between the eyes, with the viewer's buttons in the corners.
    const auto& frame = app.Host().LastDrawnFrame();
    ASSERT_TRUE(frame);
    const Platform::ViewerControls controls(frame->size.width, frame->size.height, Platform::OutputTurn::None);
    const Platform::Rect close = controls.CloseButton();
    // The button's rectangle and the frame's rows count from opposite edges, hence the
    // subtraction: in a frame 720 high, a centre at y 690 is read from row 30.
    EXPECT_GT(frame->At(static_cast<int>(close.x + close.width / 2),
                        frame->size.height - static_cast<int>(close.y + close.height / 2))[0],
              150);
    EXPECT_EQ(Platform::Camera::Main()->CullingMask(), 0u) << "the eyes draw, not the head";

    // The trigger held for three seconds asks for one recentering.
    const Platform::Vec2 middle(frame->size.width / 2.0f, 10);
    app.Host().Inject(Platform::TouchEvent{1, Platform::TouchAction::Began, middle});
    // 40 steps of 0.1 s make 4 s: past the three-second mark once, with a further second to show
    // that the hold does not repeat, yet short of a second three.
    for (int step = 0; step < 40; ++step) Step(0.1);
    EXPECT_EQ(recenters, 2);
    // Only the held trigger reports this event; the recentering on entry raised the callback count
    // but not this one.
    EXPECT_EQ(Count("Recenter"), 1);
    app.Host().Inject(Platform::TouchEvent{1, Platform::TouchAction::Ended, middle});
    Step();

    // The settings corner opens the scan of the viewer's code; with no camera the user is told so.
    const Platform::Rect settings = controls.SettingsButton();
    const Platform::Vec2 gear(settings.x + settings.width / 2, settings.y + settings.height / 2);
    app.Host().Inject(Platform::TouchEvent{2, Platform::TouchAction::Began, gear});
    // A frame between touch and release lets the app see the finger down.
    Step();
    app.Host().Inject(Platform::TouchEvent{2, Platform::TouchAction::Ended, gear});
    ASSERT_TRUE(app.StepUntil([&] { return !app.messages.empty(); }));
    EXPECT_EQ(app.messages.back(), "No camera is available to scan the viewer's code.");
    EXPECT_TRUE(Manager().IsVrMode()) << "the press on the gear is no close";

    app.Host().Inject(Platform::KeyEvent{Platform::KeyCode::Escape, Platform::KeyAction::Press});
    ASSERT_TRUE(app.StepUntil([&] { return !Manager().IsVrMode(); }));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Count("VrModeExited"), 1);
    // The brightness from when the switch took hold, not the 0.4 from when it was asked for.
    EXPECT_FLOAT_EQ(screen.brightness, 0.5f);
    EXPECT_EQ(screen.mode, Platform::ScreenMode::Windowed);
    EXPECT_FALSE(VRModeManager::XrRunning());
    EXPECT_EQ(Platform::Camera::Main()->CullingMask(), ~0u) << "the head camera draws again";
}

TEST_F(VrModeJourneyTest, ARefusedCameraLeadsToTheAppSettingsPageAndTheNextPressAsksAgain) {
    RefusedCamera camera;
    RecordingOpener opener;
    const struct Installed {
        Installed(RefusedCamera& camera, RecordingOpener& opener) {
            Platform::CameraCapture::Install(&camera);
            Platform::UrlOpener::Install(&opener);
        }
        ~Installed() {
            Platform::UrlOpener::Install(nullptr);
            Platform::CameraCapture::Install(nullptr);
        }
    } installed(camera, opener);
    int recenters = 0;
    Manager().OnRecenterRequested.Add([&] { ++recenters; });
    Manager().SwitchToVRMode();
    // The recentering marks the end of the switch; the gear is pressed only after it.
    ASSERT_TRUE(app.StepUntil([&] { return recenters == 1; }));

    const auto& frame = app.Host().LastDrawnFrame();
    ASSERT_TRUE(frame);
    const Platform::ViewerControls controls(frame->size.width, frame->size.height, Platform::OutputTurn::None);
    const Platform::Rect settings = controls.SettingsButton();
    const Platform::Vec2 gear(settings.x + settings.width / 2, settings.y + settings.height / 2);
    auto pressGear = [&](int finger) {
        app.Host().Inject(Platform::TouchEvent{finger, Platform::TouchAction::Began, gear});
        Step();
        app.Host().Inject(Platform::TouchEvent{finger, Platform::TouchAction::Ended, gear});
        Step();
    };
    pressGear(1);
    ASSERT_EQ(camera.requests, 1);
    pressGear(2);
    EXPECT_EQ(camera.requests, 1) << "a press while the question is open starts no second scan";

    camera.answer.Complete(false);
    Step();
    EXPECT_EQ(opener.pages, std::vector<std::string>{"app settings"});
    EXPECT_EQ(camera.opened, 0) << "no scan without the camera";

    // The old promise already has its answer. The new one must be in place before the press,
    // because the request takes its future from whichever promise is there.
    camera.answer = {};
    pressGear(3);
    EXPECT_EQ(camera.requests, 2) << "the next press asks again";
    camera.answer.Complete(false);
    Step();
    EXPECT_EQ(opener.pages.size(), 2u);
}

TEST_F(VrModeJourneyTest, WithoutAWorkingViewerTheAppComesBackToPhoneMode) {
    int recenters = 0, exits = 0;
    Manager().OnRecenterRequested.Add([&] { ++recenters; });
    Manager().OnVRModeExit.Add([&] { ++exits; });
    // Kept so that the last line can put it back.
    Platform::XrGeneralSettings* installed = Platform::XrGeneralSettings::Instance();
    std::vector<std::shared_ptr<Platform::XrLoader>> loaders{std::make_shared<FailingLoader>()};
    Platform::XrGeneralSettings failing(std::make_unique<Platform::XrLoaderManager>(std::move(loaders)));
    Platform::XrGeneralSettings::Install(&failing);

    Manager().SwitchToVRMode();
    EXPECT_TRUE(Manager().IsVrMode());
    // The exit callback also fires for a switch that never succeeded, while analytics reports
    // neither an entry nor an exit.
    ASSERT_TRUE(app.StepUntil([&] { return exits == 1; }));
    EXPECT_FALSE(Manager().IsVrMode());
    EXPECT_EQ(recenters, 0);
    EXPECT_FLOAT_EQ(screen.brightness, 0.4f) << "never raised";
    EXPECT_EQ(screen.mode, Platform::ScreenMode::Windowed);
    EXPECT_EQ(Count("VrModeEntered"), 0);
    EXPECT_EQ(Count("VrModeExited"), 0);

    // No XR at all ends the same way.
    Platform::XrGeneralSettings::Install(nullptr);
    Manager().SwitchToVRMode();
    ASSERT_TRUE(app.StepUntil([&] { return exits == 2; }));
    EXPECT_FALSE(Manager().IsVrMode());
    Platform::XrGeneralSettings::Install(installed);
}

} // namespace

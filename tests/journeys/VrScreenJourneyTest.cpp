#include "MediaHost.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include "core/events/DisplayEvents.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/UserViewModel.h"
#include "platform/input/AttitudeSensor.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/xr/StereoRig.h"
#include "platform/xr/Viewer.h"
#include "platform/xr/ViewerControls.h"
#include "viewing/vr/GazePointer.h"
#include "viewing/vr/VRInputModule.h"
#include "viewing/vr/VRModeManager.h"
#include "views/home/MediaItemView.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

using Platform::GameObject;
using Platform::Quat;
using Platform::Vec2;
using Platform::Vec3;
using Vesk::Models::PlayerModel;

// The phone's gyroscope as the test turns it: the wearer's head follows its attitude.
class FakeAttitude final : public Platform::IAttitudeSensor {
public:
    bool Supported() const override { return true; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Quat Attitude() const override { return attitude; }
    Vec3 Gravity() const override { return {0, 0, -1}; }

    bool enabled = false;
    Quat attitude = Platform::Identity();
};

// The sensor's attitude that turns the head to `head`, for a phone whose top lies to the wearer's left: the
// sensor's world has z up and y along the heading, its device frame x to the right edge and z out of the
// screen, and the screen faces the wearer.
Quat AttitudeFor(Quat head) {
    const glm::mat3 headToDevice(Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1));
    const glm::mat3 worldToScene(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0));
    return glm::normalize(
        glm::quat_cast(glm::inverse(worldToScene) * glm::mat3_cast(head) * glm::inverse(headToDevice)));
}

// A media host on loopback with a walk of two qualities and a preview sheet. The test enters VR mode with the
// player's VR button and then works the floating panel by turning the head and resting the gaze, or by the
// viewer's trigger, as a wearer would.
class VrScreenJourney : public ::testing::Test {
protected:
    static constexpr int Width = 1280, Height = 720;

    VrScreenJourney() {
        _host.AddWalk(300, 30, R"("format": {"projection": "360"},)");
        _host.ServeFeed({MediaHost::WalkCard()});
    }

    // The app on the walk's player screen, with the fake gyroscope looking straight ahead.
    void StartWalk() {
        app = std::make_unique<RunningApp>(_host.Settings(), std::function<void(Wendle::DI::Injector&)>{},
                                           Platform::Extent{Width, Height});
        auto owned = std::make_unique<FakeAttitude>();
        sensor = owned.get();
        sensor->attitude = AttitudeFor(Platform::Identity());
        app->Host().GetInput().SetAttitudeSensor(std::move(owned));
        ASSERT_TRUE(app->StepUntil([&] { return !app->Host().GetScene().FindObjectsOfType<MediaItemView>().empty(); }))
            << "the home feed loads";
        app->Host().Step();
        ClickWithMouse(app->Host().GetScene().FindObjectsOfType<MediaItemView>().front()->Object());
        ASSERT_TRUE(app->StepUntil([&] { return Player()->IsPlaying; })) << "the walk plays";
    }
    void EnterVr() {
        // The switch recentres the head once it is done; the head turns only after that.
        int recenters = 0;
        app->Host().GetScene().FindObjectOfType<VRModeManager>()->OnRecenterRequested.Add([&] { ++recenters; });
        ClickWithMouse(Find({"Player Screen", "Player HUD", "Controls", "Footer", "Controls", "VR"}));
        ASSERT_TRUE(app->StepUntil([&] { return Platform::Viewer::Running() && recenters > 0; }));
        ASSERT_TRUE(app->StepUntil([&] { return VrPanel().ActiveInHierarchy(); })) << "the panel shows";
    }

    GameObject& Find(std::initializer_list<const char*> path) {
        GameObject* found = nullptr;
        for (const char* name : path) {
            if (!found) {
                for (const auto& root : app->Host().GetScene().Roots())
                    if (root->Name() == name) found = root.get();
            } else {
                found = found->FindChild(name);
            }
            if (!found) throw std::runtime_error(std::string("no object ") + name);
        }
        return *found;
    }
    GameObject& VrPanel() { return Find({"VR Interface", "VR Player UI"}); }
    GameObject& PanelControl(const char* name) {
        return Find({"VR Interface", "VR Player UI", "Panel", "Controls", name});
    }
    GameObject& SettingsRow(const char* name) {
        return Find({"VR Interface", "VR Player UI", "VR Settings Menu", name});
    }

    static Vec3 WorldPoint(const GameObject& object, Vec2 fraction = {0.5f, 0.5f}) {
        const auto corners = object.GetComponent<Platform::RectTransform>()->WorldCorners();
        const Vec3 left = corners[0] + (corners[1] - corners[0]) * fraction.y;
        const Vec3 right = corners[3] + (corners[2] - corners[3]) * fraction.y;
        return left + (right - left) * fraction.x;
    }
    // Turns the head so that the gaze meets the point, and waits for the reticle to arrive.
    void LookAt(Vec3 point) {
        GameObject& camera = Platform::Camera::Main()->Object();
        const Quat parent = camera.Parent() ? camera.Parent()->GetTransform().Rotation() : Platform::Identity();
        const Quat wanted = Platform::LookRotation(point - camera.GetTransform().Position());
        sensor->attitude = AttitudeFor(glm::inverse(parent) * wanted);
        for (int frame = 0; frame < 20; ++frame) app->Host().Step();
    }
    void LookAt(const GameObject& object, Vec2 fraction = {0.5f, 0.5f}) { LookAt(WorldPoint(object, fraction)); }
    // Rests the gaze on the object until the condition holds: a dwell takes 2.5 s. The panel comes in front of
    // the gaze again when the walk ends, and the head then follows the object there.
    bool DwellOn(const GameObject& object, const std::function<bool()>& done, Vec2 fraction = {0.5f, 0.5f}) {
        Vec3 aimed = WorldPoint(object, fraction);
        LookAt(aimed);
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (done()) return true;
            if (glm::distance(WorldPoint(object, fraction), aimed) > 0.01f) {
                aimed = WorldPoint(object, fraction);
                LookAt(aimed);
            }
            app->Host().Step();
        }
        return done();
    }
    void ClickWithMouse(const GameObject& object) {
        const auto corners = object.GetComponent<Platform::RectTransform>()->WorldCorners();
        const Vec2 point = (Vec2(corners[0]) + Vec2(corners[2])) / 2.0f;
        app->Host().Inject(Platform::MouseMoveEvent{point});
        app->Host().Step();
        app->Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
        app->Host().Step();
        app->Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
        app->Host().Step();
    }
    // The viewer's trigger: a touch anywhere on the screen but its corners.
    void Trigger() {
        const Vec2 middle(Width / 2.0f, Height / 2.0f);
        app->Host().Inject(Platform::TouchEvent{7, Platform::TouchAction::Began, middle});
        app->Host().Step();
        app->Host().Inject(Platform::TouchEvent{7, Platform::TouchAction::Ended, middle});
        app->Host().Step();
    }
    std::shared_ptr<PlayerModel> Player() { return app->Get<PlayerModel>(); }

    std::unique_ptr<RunningApp> app;
    FakeAttitude* sensor = nullptr;

private:
    MediaHost _host;
};

TEST_F(VrScreenJourney, TheHeadAndTheGazeAloneWorkThePanel) {
    StartWalk();
    EnterVr();
    GazePointer& gaze = *GazePointer::instance();
    ASSERT_FALSE(gaze.useGazeSelection);

    // The gaze switch fills its own ring whatever the mode.
    GameObject& gazeButton = PanelControl("Gaze");
    ASSERT_TRUE(DwellOn(gazeButton, [&] { return gaze.useGazeSelection; }));

    ASSERT_TRUE(DwellOn(PanelControl("Play Pause"), [&] { return !Player()->IsPlaying; })) << "a dwell pauses";

    // Resting on the bar shows the preview of the place under the gaze; the dwell seeks there.
    GameObject& bar = Find({"VR Interface", "VR Player UI", "Panel", "Seek Bar"});
    GameObject& window = *bar.FindChild("Preview Window");
    LookAt(bar, {0.75f, 0.5f});
    ASSERT_TRUE(app->StepUntil([&] {
        GameObject& frame = *window.FindChild("Frame");
        return frame.ActiveSelf() &&
               frame.FindChild("Picture")->GetComponent<Platform::Image>()->GetSprite().texture != nullptr;
    })) << "the preview shows the sheet's frame";
    ASSERT_TRUE(
        app->StepUntil([&] { return std::abs(Player()->PlaybackProgress - 0.75f) < 0.05f; }, std::chrono::seconds(20)))
        << "sought to " << Player()->PlaybackProgress;

    // The other quality from the VR quality menu.
    ASSERT_TRUE(DwellOn(PanelControl("Settings"), [&] { return SettingsRow("Quality Row").ActiveInHierarchy(); }));
    GameObject& list = Find({"VR Interface", "VR Player UI", "VR Quality Menu", "Quality List"});
    ASSERT_TRUE(
        DwellOn(SettingsRow("Quality Row"), [&] { return list.ActiveInHierarchy() && list.Children().size() == 2; }));
    const std::string before = Player()->CurrentMediaUrl();
    ASSERT_TRUE(DwellOn(*list.Children()[1], [&] { return Player()->CurrentMediaUrl() != before; }))
        << "the other quality";
    EXPECT_TRUE(app->StepUntil([&] { return !SettingsRow("Quality Row").ActiveInHierarchy(); }))
        << "a chosen quality closes the menus";

    // Stereo on, from the settings menu.
    const auto display = app->Get<Vesk::Models::DisplayModel>();
    ASSERT_TRUE(DwellOn(PanelControl("Settings"), [&] { return SettingsRow("Stereo").ActiveInHierarchy(); }));
    ASSERT_TRUE(DwellOn(*SettingsRow("Stereo").FindChild("Stereo"), [&] { return display->IsStereoEnabled(); }));

    // Recenter: the ring fills for 3 s, then the front is where the wearer looks.
    int recenters = 0;
    app->Bus().On<Vesk::Events::RecenterPlayerSignal>(Wendle::Signals::Handler<Vesk::Events::RecenterPlayerSignal>(
        [&](const Vesk::Events::RecenterPlayerSignal&) { ++recenters; }));
    ASSERT_TRUE(DwellOn(PanelControl("Recenter"), [&] { return recenters > 0; })) << "recentred";

    // The viewer's close: the phone's player screen is back and answers the mouse.
    app->Host().Inject(Platform::KeyEvent{Platform::KeyCode::Escape, Platform::KeyAction::Press});
    ASSERT_TRUE(app->StepUntil([&] { return !app->Get<Vesk::Models::UserViewModel>()->IsVrMode; }));
    GameObject& hud = Find({"Player Screen", "Player HUD"});
    ASSERT_TRUE(app->StepUntil([&] { return hud.ActiveInHierarchy(); })) << "the player's screen again";
    EXPECT_FALSE(Find({"VR Interface"}).ActiveInHierarchy());
    const bool playing = Player()->IsPlaying;
    ClickWithMouse(Find({"Player Screen", "Player HUD", "Controls", "Footer", "Controls", "Play Pause"}));
    EXPECT_TRUE(app->StepUntil([&] { return Player()->IsPlaying != playing; })) << "the phone's play button works";
}

TEST_F(VrScreenJourney, TheTriggerPressesWhereTheGazeIs) {
    StartWalk();
    EnterVr();
    for (int frame = 0; frame < 10; ++frame) app->Host().Step();

    // The panel, 2 m ahead, shows in both eyes, each seeing it off its lens centre towards the nose: the
    // disparity of something near. The picture lies at infinity, straight ahead on each lens centre.
    {
        const auto& frame = app->Host().LastDrawnFrame();
        ASSERT_TRUE(frame);
        const auto* rig = Platform::Camera::Main()->GetComponent<Platform::StereoRig>();
        ASSERT_NE(rig, nullptr);
        const auto& layout = rig->Layout();
        const int width = frame->size.width, height = frame->size.height;
        auto lensX = [&](Platform::Eye eye) {
            return layout.ScreenToFramebuffer(layout.View(eye).lensCentre).x * width;
        };
        const int row =
            height -
            static_cast<int>(layout.ScreenToFramebuffer(layout.View(Platform::Eye::Left).lensCentre).y * height);
        auto panelCentre = [&](int from, int to) {
            int first = -1, last = -1;
            for (int x = from; x < to; ++x) {
                const auto pixel = frame->At(x, row);
                if (pixel[0] < 45 && pixel[1] < 45 && pixel[2] < 50 && pixel[2] > 10) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
            return first < 0 ? -1.0f : (first + last) / 2.0f;
        };
        const float left = panelCentre(0, width / 2), right = panelCentre(width / 2, width);
        ASSERT_GE(left, 0) << "the panel in the left eye";
        ASSERT_GE(right, 0) << "the panel in the right eye";
        const float leftOffset = left - lensX(Platform::Eye::Left);
        const float rightOffset = right - lensX(Platform::Eye::Right);
        EXPECT_GT(leftOffset, 1) << "the left eye sees it to the right";
        EXPECT_LT(rightOffset, -1) << "the right eye sees it to the left";
        EXPECT_NEAR(leftOffset, -rightOffset, 3) << "by the same amount";
    }

    // The button under the gaze grows a little, and only that one.
    LookAt(PanelControl("Play Pause"));
    EXPECT_FLOAT_EQ(PanelControl("Play Pause").GetTransform().LocalScale().x, 1.05f);
    EXPECT_FLOAT_EQ(PanelControl("Settings").GetTransform().LocalScale().x, 1);
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return !Player()->IsPlaying; })) << "the trigger pauses";

    // A press on the bar seeks where the gaze meets it, and the bar and the times follow the playback there.
    GameObject& bar = Find({"VR Interface", "VR Player UI", "Panel", "Seek Bar"});
    LookAt(bar, {0.25f, 0.5f});
    Trigger();
    ASSERT_TRUE(
        app->StepUntil([&] { return std::abs(Player()->PlaybackProgress - 0.25f) < 0.05f; }, std::chrono::seconds(20)))
        << "sought to " << Player()->PlaybackProgress;
    const auto* slider = bar.GetComponent<Platform::Slider>();
    EXPECT_TRUE(app->StepUntil([&] { return std::abs(slider->Value() - Player()->PlaybackProgress) < 0.02f; }))
        << "the bar stands at " << slider->Value();
    GameObject& times = Find({"VR Interface", "VR Player UI", "Panel", "Time"});
    auto text = [&](const char* name) { return times.FindChild(name)->GetComponent<Platform::Text>()->GetText(); };
    EXPECT_TRUE(app->StepUntil([&] { return text("Time Text") == Player()->PlaybackTime(); })) << text("Time Text");
    EXPECT_EQ(text("Duration Text"), Player()->MediaDuration());
    EXPECT_NE(text("Time Text"), text("Duration Text"));
    for (const char* sound : {"Mute", "Volume"}) EXPECT_TRUE(PanelControl(sound).ActiveSelf()) << sound;

    // The other quality, then stereo on, each from the menus.
    LookAt(PanelControl("Settings"));
    EXPECT_FLOAT_EQ(PanelControl("Play Pause").GetTransform().LocalScale().x, 1) << "the gaze has left it";
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return SettingsRow("Quality Row").ActiveInHierarchy(); }));
    LookAt(SettingsRow("Quality Row"));
    Trigger();
    GameObject& list = Find({"VR Interface", "VR Player UI", "VR Quality Menu", "Quality List"});
    ASSERT_TRUE(app->StepUntil([&] { return list.ActiveInHierarchy() && list.Children().size() == 2; }));
    const std::string before = Player()->CurrentMediaUrl();
    LookAt(*list.Children()[1]);
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return Player()->CurrentMediaUrl() != before; })) << "the other quality";
    ASSERT_TRUE(app->StepUntil([&] { return !SettingsRow("Quality Row").ActiveInHierarchy(); }));
    const auto display = app->Get<Vesk::Models::DisplayModel>();
    LookAt(PanelControl("Settings"));
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return SettingsRow("Stereo").ActiveInHierarchy(); }));
    LookAt(*SettingsRow("Stereo").FindChild("Stereo"));
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return display->IsStereoEnabled(); })) << "stereo on";

    // The hide button, then a press on the sky brings the panel back in front of the gaze.
    LookAt(PanelControl("Hide"));
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return !VrPanel().ActiveSelf(); }));
    LookAt(Vec3(0, 5, 20));
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return VrPanel().ActiveSelf(); })) << "the sky shows the panel again";
    const Vec3 camera = Platform::Camera::Main()->GetTransform().Position();
    const Vec3 towards = glm::normalize(VrPanel().GetTransform().Position() - camera);
    EXPECT_GT(glm::dot(towards, glm::normalize(Vec3(0, 5, 20) - camera)), 0.99f) << "the panel came where the gaze is";

    // Recenter, last, as it moves the front away from where the test aims: one press, and the ring fills for 3 s
    // before the front moves.
    int recenters = 0;
    app->Bus().On<Vesk::Events::RecenterPlayerSignal>(Wendle::Signals::Handler<Vesk::Events::RecenterPlayerSignal>(
        [&](const Vesk::Events::RecenterPlayerSignal&) { ++recenters; }));
    LookAt(PanelControl("Recenter"));
    Trigger();
    ASSERT_TRUE(app->StepUntil([&] { return recenters > 0; })) << "recentred";

    // The viewer's close button, in the top-left corner: the phone's player screen is back and answers the mouse.
    const Platform::Rect close = Platform::ViewerControls(Width, Height, Platform::OutputTurn::None).CloseButton();
    const Vec2 corner(close.x + close.width / 2, close.y + close.height / 2);
    app->Host().Inject(Platform::TouchEvent{8, Platform::TouchAction::Began, corner});
    app->Host().Step();
    app->Host().Inject(Platform::TouchEvent{8, Platform::TouchAction::Ended, corner});
    ASSERT_TRUE(app->StepUntil([&] { return !app->Get<Vesk::Models::UserViewModel>()->IsVrMode; }));
    GameObject& hud = Find({"Player Screen", "Player HUD"});
    ASSERT_TRUE(app->StepUntil([&] { return hud.ActiveInHierarchy(); })) << "the player's screen again";
    const bool playing = Player()->IsPlaying;
    ClickWithMouse(Find({"Player Screen", "Player HUD", "Controls", "Footer", "Controls", "Play Pause"}));
    EXPECT_TRUE(app->StepUntil([&] { return Player()->IsPlaying != playing; })) << "the phone's play button works";
}

// The app started by a play link that asks for VR mode, as a web page hands it over.
class VrLinkJourney : public ::testing::Test {
protected:
    static std::string PlayLink(const std::filesystem::path& file) {
        char* escaped = g_uri_escape_string(file.c_str(), nullptr, TRUE);
        std::string link = std::string("talvovr://play?url=") + escaped + "&vr=true";
        g_free(escaped);
        return link;
    }
    static bool Shows(RunningApp& app, const std::string& name) {
        std::function<bool(const GameObject&)> search = [&](const GameObject& object) {
            if (object.Name() == name) return object.ActiveInHierarchy();
            for (const auto& child : object.Children())
                if (search(*child)) return true;
            return false;
        };
        for (const auto& root : app.Host().GetScene().Roots())
            if (search(*root)) return true;
        return false;
    }

    TemporaryFolder folder;
};

TEST_F(VrLinkJourney, APlayLinkForVrPlaysInTheViewer) {
    VideoFixtures::MakeVideo(folder.Path() / "walk.mov", 160, 90, 60);
    RunningApp app(App::LaunchSettings{.launchLink = PlayLink(folder.Path() / "walk.mov")}, {},
                   Platform::Extent{640, 360});
    const auto user = app.Get<Vesk::Models::UserViewModel>();
    ASSERT_TRUE(app.StepUntil([&] { return Platform::Viewer::Running() && app.Get<PlayerModel>()->IsPlaying; }));
    EXPECT_TRUE(user->IsVrMode);
    EXPECT_TRUE(Shows(app, "VR Interface"));
    EXPECT_FALSE(Shows(app, "Player HUD")) << "the phone's controls stay away in the viewer";
}

TEST_F(VrLinkJourney, APlayLinkForVrToAMissingFileEndsOnHomeWithTheErrorShown) {
    RunningApp app(App::LaunchSettings{.launchLink = PlayLink(folder.Path() / "lost.mov")}, {},
                   Platform::Extent{640, 360});
    const auto user = app.Get<Vesk::Models::UserViewModel>();
    ASSERT_TRUE(app.StepUntil([&] { return Shows(app, "Error Popup") || !app.messages.empty(); }))
        << "the failure is told";
    VRModeManager& manager = *app.Host().GetScene().FindObjectOfType<VRModeManager>();
    ASSERT_TRUE(app.StepUntil([&] { return !user->IsVrMode && !manager.IsVrMode(); }))
        << "no VR mode, so that the message can be read";
    for (int frame = 0; frame < 30; ++frame) app.Host().Step();
    EXPECT_TRUE(Shows(app, "Home"));
    EXPECT_FALSE(Shows(app, "VR Interface"));
    EXPECT_FALSE(Shows(app, "Player HUD")) << "not an empty player";
    EXPECT_TRUE(Shows(app, "Error Popup") || !app.messages.empty());
}

} // namespace

#include "LogRecorder.h"
#include "ServiceScene.h"

#include "app/scene/CameraRig.h"
#include "core/events/DisplayEvents.h"
#include "core/models/CameraModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "core/models/UserInputModel.h"
#include "core/models/UserViewModel.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicMeshBuilder.h"
#include "platform/ui/TouchInputModule.h"
#include "platform/ui/UiBuilder.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"
#include "viewing/camera/GyroCameraControl.h"
#include "viewing/camera/RecenterMath.h"
#include "viewing/camera/RecenterService.h"
#include "viewing/modes/DisplayModeController.h"
#include "viewing/modes/InputModuleController.h"

#include <cmath>
#include <memory>
#include <string>

using namespace Platform;
using Vesk::Models::InteractionState;

namespace {

// An attitude sensor whose attitude the test sets, in the platform's convention: the identity lying flat, screen
// up, top edge along the heading; right-handed, z up.
class HeldPhone final : public IAttitudeSensor {
public:
    bool Supported() const override { return true; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Quat Attitude() const override { return enabled ? attitude : Identity(); }
    Vec3 Gravity() const override { return Vec3(0); }

    // Held upright with its back towards `heading` degrees (clockwise from the reference, seen from above), rolled
    // by `roll` degrees about the line of sight.
    void HoldUpright(float heading, float roll = 0) {
        attitude = glm::angleAxis(glm::radians(-heading), Vec3(0, 0, 1)) *
                   glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)) *
                   glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
    }

    bool enabled = false;
    Quat attitude = Identity();
};

// A control's touch area: a graphic that takes pointers and draws nothing.
class TouchArea final : public Graphic {
protected:
    void Populate(GraphicMeshBuilder&) override {}
};

// The VR switch as far as the phone-mode viewing sees it.
class FakeVrSwitch final : public IVrModeManager {
public:
    void SwitchToVRMode() override { ++switches; }
    bool IsVrMode() const override { return vrMode; }
    bool IsXrActive() const override { return xrActive; }
    void RecenterHeadTracking() override { ++headRecenters; }

    int switches = 0, headRecenters = 0;
    bool vrMode = false, xrActive = false;
};

// The app's camera rig in a scene with the real input, the UI event system and the app's root context: touches
// and mouse events go in as the window posts them, and frames are stepped on a manual clock.
class CameraRigTest : public ServiceScene {
protected:
    static constexpr Vec2 ScreenSize{360, 640};

    CameraRigTest() {
        auto sensor = std::make_unique<HeldPhone>();
        phone = sensor.get();
        input.SetAttitudeSensor(std::move(sensor));
        Camera::SetTargetSize(static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y));
        CanvasScaler::SetDisplayScale(1);
        input.Attach(scene);
        EventSystem& events = UiBuilder::CreateEventSystem(scene);
        App::CameraRig::Build(scene, events);
        // The models outlive each test in the root context.
        *Get<Vesk::Models::UserViewModel>() = {};
        Get<Vesk::Models::CameraModel>()->FovCurrent = Vesk::Models::CameraModel::FovDefault;
        Preferences().SetInvertDragX(false);
        Preferences().SetInvertDragY(false);
        Display().SetDisplayType(DisplayType::D360);
    }

    void Load() {
        scene.Load();
        Frame();
    }

    // A button-sized control at the bottom-left corner, for touches that start on the interface.
    void AddControl() {
        Canvas& canvas = UiBuilder::CreateCanvas(scene, "Controls");
        RectTransform& rect = UiBuilder::CreateAnchored(canvas.Object(), "Button", {0, 0}, {100, 100}, {0, 0});
        rect.SetPivot({0, 0});
        rect.Object().AddComponent<TouchArea>();
    }

    template <class T> static void Emit(const T& signal) { Bus().Dispatch(signal); }
    void Post(InputEvent event) { input.Post(std::move(event)); }
    void Touch(int id, TouchAction action, Vec2 at) { Post(TouchEvent{id, action, at}); }
    // A finger from `from`, moved by `step` in each of `steps` frames, held still for five frames (so that it
    // leaves nothing to coast on) and lifted.
    void Drag(Vec2 from, Vec2 step, int steps, bool holdBeforeLifting = true) {
        Touch(0, TouchAction::Began, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Touch(0, TouchAction::Moved, from + step * static_cast<float>(i));
            Frame();
        }
        if (holdBeforeLifting) Frames(5);
        Touch(0, TouchAction::Ended, from + step * static_cast<float>(steps));
        Frame();
    }

    static Vesk::Models::UserInputModel& Gestures() { return *Get<Vesk::Models::UserInputModel>(); }
    static Vesk::Models::UserViewModel& View() { return *Get<Vesk::Models::UserViewModel>(); }
    static Vesk::Models::DisplayModel& Display() { return *Get<Vesk::Models::DisplayModel>(); }
    static Vesk::Models::PreferencesModel& Preferences() { return *Get<Vesk::Models::PreferencesModel>(); }
    static float Fov() { return Get<Vesk::Models::CameraModel>()->FovCurrent; }

    DisplayHandle& DisplayTurn() { return *scene.FindObjectOfType<DisplayHandle>(); }
    Vesk::ScreenControl::CameraHandle& Rig() { return *scene.FindObjectOfType<Vesk::ScreenControl::CameraHandle>(); }
    Vesk::ScreenControl::GyroCameraControl& Gyro() {
        return *scene.FindObjectOfType<Vesk::ScreenControl::GyroCameraControl>(true);
    }
    Camera& MainCamera() { return *Camera::Main(); }
    // Where the medium's straight-ahead point (on the display, 10 units out) appears, in screen pixels.
    Vec3 MediumFrontOnScreen() {
        return MainCamera().WorldToScreenPoint(DisplayTurn().GetTransform().TransformPoint({0, 0, 10}));
    }
    // The direction in the medium's own frame that the camera looks at: what the user sees in front.
    Vec3 SeenInMedium() {
        return DisplayTurn().GetTransform().InverseTransformDirection(MainCamera().GetTransform().Forward());
    }

    void PlayMedium(Vesk::Data::ProjectionType projection, Vesk::Data::StereoPacking packing) {
        Vesk::Data::MediaInfo medium;
        medium.title = "Sample";
        medium.format = {projection, packing};
        Get<Vesk::Models::PlayerModel>()->SetMedia(medium, false);
    }

    Input input;
    HeldPhone* phone = nullptr;
};

constexpr float Near = 0.01f;

TEST_F(CameraRigTest, DragLooksAroundInTheSenseOfEachInversion) {
    struct Case {
        bool invertX, invertY;
        float yaw, pitch;
        bool pictureFollowsFingerAcross;
    };
    // Right and up by 40 px: 10 degrees at 0.25 a pixel. Uninverted, the display turns left under a finger going
    // right, so the picture moves against the finger as the view pans to the right; dragging up tilts the view up.
    const Case cases[] = {
        {false, false, -10, -10, false},
        {true, false, 10, -10, true},
        {false, true, -10, 10, false},
        {true, true, 10, 10, true},
    };
    Load();
    for (const auto& c : cases) {
        const std::string name = std::string(c.invertX ? "x inverted" : "x") + (c.invertY ? ", y inverted" : ", y");
        Preferences().SetInvertDragX(c.invertX);
        Preferences().SetInvertDragY(c.invertY);
        DisplayTurn().Reset();
        Rig().Reset();
        const Vec3 before = MediumFrontOnScreen();
        Drag({100, 300}, {10, 10}, 4);
        EXPECT_NEAR(DisplayTurn().YawDegrees(), c.yaw, Near) << name;
        EXPECT_NEAR(Rig().PitchDegrees(), c.pitch, Near) << name;
        EXPECT_EQ(MediumFrontOnScreen().x > before.x, c.pictureFollowsFingerAcross) << name;
        EXPECT_EQ(Gestures().InteractionState, InteractionState::None) << name;
    }
}

TEST_F(CameraRigTest, TouchesBecomeTapsDragsOrControlTouches) {
    struct Case {
        std::string what;
        Vec2 from, to;
        bool tapped;
        InteractionState whileDown;
    };
    // The control covers the bottom-left 100 x 100 pixels.
    const Case cases[] = {
        {"5 px is still a tap", {200, 300}, {205, 300}, true, InteractionState::Started},
        {"5.1 px is a drag", {200, 300}, {205.1f, 300}, false, InteractionState::DragOrPinch},
        {"on a control", {50, 50}, {300, 500}, false, InteractionState::UI},
    };
    AddControl();
    Load();
    for (const auto& c : cases) {
        DisplayTurn().Reset();
        bool tapped = false;
        Touch(0, TouchAction::Began, c.from);
        Frame();
        Touch(0, TouchAction::Moved, c.to);
        Frame();
        EXPECT_EQ(Gestures().InteractionState, c.whileDown) << c.what;
        Touch(0, TouchAction::Ended, c.to);
        Frame();
        tapped = Gestures().IsTapped;
        Frame();
        EXPECT_EQ(tapped, c.tapped) << c.what;
        EXPECT_FALSE(Gestures().IsTapped) << c.what << ": a tap lasts one frame";
        if (c.whileDown == InteractionState::UI) {
            EXPECT_EQ(DisplayTurn().YawDegrees(), 0) << c.what;
        }
    }

    // Focus lost in the middle of a drag ends the touch, with no tap.
    Touch(0, TouchAction::Began, {200, 300});
    Frame();
    Touch(0, TouchAction::Moved, {220, 300});
    Frame();
    Post(FocusEvent{false});
    Frame();
    EXPECT_EQ(Gestures().InteractionState, InteractionState::None);
    EXPECT_FALSE(Gestures().IsTapped);
}

TEST_F(CameraRigTest, PinchZoomsWithinLimitsAndTheFingerLeftDragsOn) {
    int zooms = 0;
    Subscribe<Vesk::Events::ZoomDisplayBy>([&](const Vesk::Events::ZoomDisplayBy&) { ++zooms; });
    Load();
    Touch(0, TouchAction::Began, {100, 300});
    Touch(1, TouchAction::Began, {200, 300});
    Frame();
    EXPECT_TRUE(Gestures().IsPinching) << "two fingers landing together pinch at once";
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(Fov(), 90);

    // Spread from 100 to 200 px apart: 37.5 degrees narrower, on the camera in the same frame.
    Touch(0, TouchAction::Moved, {50, 300});
    Touch(1, TouchAction::Moved, {250, 300});
    Frame();
    EXPECT_FLOAT_EQ(Fov(), 52.5f);
    EXPECT_FLOAT_EQ(MainCamera().FieldOfView(), 52.5f);
    EXPECT_EQ(DisplayTurn().YawDegrees(), 0) << "a pinch never turns the view";
    Touch(1, TouchAction::Moved, {350, 300});
    Frame();
    EXPECT_EQ(Fov(), 25);
    Touch(1, TouchAction::Moved, {51, 300});
    Frame();
    EXPECT_EQ(Fov(), 120);

    // The second finger lifts: the first drags on from where it is, without a jump, and coasts on nothing.
    Touch(1, TouchAction::Ended, {51, 300});
    Frame();
    EXPECT_FALSE(Gestures().IsPinching);
    EXPECT_EQ(Gestures().InteractionState, InteractionState::DragOrPinch);
    Touch(0, TouchAction::Moved, {58, 300});
    Frame();
    EXPECT_EQ(Gestures().DragDelta, Vec2(8, 0));
    Touch(0, TouchAction::Ended, {58, 300});
    Frames(3);
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -2, Near);
}

TEST_F(CameraRigTest, MouseDragsLikeAFingerAndPinchesWithControl) {
    Load();
    Post(MouseMoveEvent{{100, 300}});
    Post(MouseButtonEvent{MouseButton::Primary, PressAction::Press});
    Frame();
    for (float x : {110.0f, 120.0f, 130.0f, 140.0f}) {
        Post(MouseMoveEvent{{x, 300}});
        Frame();
    }
    Frames(5);
    Post(MouseButtonEvent{MouseButton::Primary, PressAction::Release});
    Frame();
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -10, Near);

    // With the left Control key held, the press pinches around (50, 50): 100 px away, then 200.
    Post(KeyEvent{KeyCode::LeftControl, KeyAction::Press});
    Post(MouseMoveEvent{{150, 50}});
    Post(MouseButtonEvent{MouseButton::Primary, PressAction::Press});
    Frame();
    EXPECT_TRUE(Gestures().IsPinching);
    Post(MouseMoveEvent{{250, 50}});
    Frame();
    EXPECT_FLOAT_EQ(Fov(), 52.5f);
}

TEST_F(CameraRigTest, AQuickDragCoastsForHalfASecond) {
    struct Case {
        float pixelsPerFrame;
        float coastDegrees;
    };
    // At 0.125 s a frame the coast takes four frames from the release, at 100, 75, 50 and 25 % of the last five
    // frames' average.
    const Case cases[] = {{8, -5}, {7.9f, 0}};
    Load();
    for (const auto& c : cases) {
        DisplayTurn().Reset();
        Drag({100, 300}, {c.pixelsPerFrame, 0}, 5, false);
        Frames(6);
        EXPECT_NEAR(DisplayTurn().YawDegrees(), -c.pixelsPerFrame * 5 * 0.25f + c.coastDegrees, Near)
            << c.pixelsPerFrame << " px";
    }
}

TEST_F(CameraRigTest, ANewMediumIsFormattedBeforeLaterListenersHearOfItAndTheViewResets) {
    Load();
    // Subscribed now, after the scene started, as the theater mediator subscribes when it starts.
    std::string seen;
    Subscribe<Vesk::Models::PlayerModel::MediaChanged>([&](const auto&) {
        seen = fmt::format("{} {} {}", Display().StereoPacking(), Display().CurrentDisplayType(),
                           DisplayTurn().YawDegrees());
    });
    PlayMedium(Vesk::Data::ProjectionType::Flat, Vesk::Data::StereoPacking::Mono);
    EXPECT_EQ(seen, "Mono Flat 0");
    Drag({100, 300}, {10, 0}, 4);
    EXPECT_EQ(DisplayTurn().YawDegrees(), 0) << "a flat screen does not turn";

    PlayMedium(Vesk::Data::ProjectionType::Equirectangular360, Vesk::Data::StereoPacking::TopBottom);
    EXPECT_EQ(seen, "TopBottom D360 0");
    Drag({100, 300}, {10, 10}, 4);
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -10, Near);
    PlayMedium(Vesk::Data::ProjectionType::Undefined, Vesk::Data::StereoPacking::Mono);
    EXPECT_EQ(seen, "Mono Flat 0");
    EXPECT_EQ(Rig().PitchDegrees(), 0);
}

TEST_F(CameraRigTest, DisplayTypeChangesResetTheViewOnlyForFlatScreensInPhoneMode) {
    Load();
    const auto turnAndPick = [&](DisplayType type) {
        Display().SetDisplayType(DisplayType::D360);
        DisplayTurn().SetYaw(30);
        Display().SetDisplayType(type);
        Frame();
        return DisplayTurn().YawDegrees();
    };
    EXPECT_EQ(turnAndPick(DisplayType::Curved), 0);
    EXPECT_EQ(turnAndPick(DisplayType::D180), 30);
    View().IsVrMode = true;
    EXPECT_EQ(turnAndPick(DisplayType::Flat), 30) << "in VR mode";
}

TEST_F(CameraRigTest, GyroscopeTurnsTheCameraAndLettingGoKeepsTheViewInFront) {
    Load();
    phone->HoldUpright(270, 25);
    Emit(Vesk::Events::ToggleGyroMode{});
    ASSERT_TRUE(View().IsGyroModeEnabled);
    // The controller lets the gyroscope control run in this frame, and it starts turning the camera in the next.
    Frames(2);
    const Vec3 forward = MainCamera().GetTransform().Forward();
    EXPECT_NEAR(RecenterMath::Heading(forward), 270, 0.1f);
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "upright: the horizon";
    EXPECT_NEAR(MainCamera().GetTransform().Up().y, 1, 1e-4f) << "the phone's roll is not followed";

    // With the gyroscope a drag only turns the display.
    Drag({100, 300}, {10, 10}, 4);
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -10, Near);
    EXPECT_EQ(Rig().PitchDegrees(), 0);

    // Recentred, the medium's front turns to where the phone points.
    Emit(Vesk::Events::RecenterPlayerSignal{});
    EXPECT_NEAR(DisplayTurn().YawDegrees(), 270, 0.1f);
    EXPECT_EQ(DisplayTurn().PitchDegrees(), 0);

    // Looking down a little, then gyro mode off: the camera is level again on the rig, facing what it faced.
    phone->HoldUpright(200);
    phone->attitude = phone->attitude * glm::angleAxis(glm::radians(-20.0f), Vec3(1, 0, 0));
    Frame();
    const Vec3 seen = SeenInMedium();
    Emit(Vesk::Events::ToggleGyroMode{});
    Frame();
    EXPECT_NEAR(RecenterMath::Heading(SeenInMedium()), RecenterMath::Heading(seen), 0.1f);
    EXPECT_NEAR(SeenInMedium().y, 0, 1e-4f);
    EXPECT_FALSE(Gyro().Enabled());

    // On again, and a flat medium comes: its screen stands straight ahead of the camera.
    Emit(Vesk::Events::ToggleGyroMode{});
    Frame();
    PlayMedium(Vesk::Data::ProjectionType::Flat, Vesk::Data::StereoPacking::Mono);
    Frame();
    EXPECT_LT(glm::distance(MainCamera().GetTransform().Forward(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_EQ(DisplayTurn().YawDegrees(), 0);
}

TEST_F(CameraRigTest, ManualRecenterReturnsToTheStart) {
    Load();
    Drag({100, 300}, {10, 10}, 6);
    ASSERT_NE(DisplayTurn().YawDegrees(), 0);
    Emit(Vesk::Events::RecenterPlayerSignal{});
    EXPECT_EQ(DisplayTurn().YawDegrees(), 0);
    EXPECT_EQ(Rig().PitchDegrees(), 0);
    EXPECT_EQ(Rig().YawDegrees(), 0) << "nothing above the rig is turned";
    EXPECT_LT(glm::distance(MainCamera().GetTransform().Forward(), Vec3(0, 0, 1)), 1e-4f);
}

TEST_F(CameraRigTest, VrRecenterTakesTheHeadsHeadingAndItsPitchFarFromTheHorizon) {
    const auto vr = std::make_shared<FakeVrSwitch>();
    scene.FindObjectOfType<RecenterService>()->vrModeManager = vr;
    Load();
    View().IsVrMode = true;
    struct Case {
        float headPitchUp;
        bool xrActive;
        float rigYaw, rigPitch;
        std::string logged;
    };
    const Case cases[] = {
        {20, false, 40, 0, "displayPitch=0"},
        {30, false, 40, 0, "displayPitch=0"},
        {45, false, 40, 45, "displayPitch=45"},
        {85, false, 40, 80, "displayPitch=85"}, // clamped on the rig, logged as the head is
        {20, true, 0, 0, "displayYaw=0, displayPitch=0"},
    };
    for (const auto& c : cases) {
        vr->xrActive = c.xrActive;
        vr->headRecenters = 0;
        DisplayTurn().SetYaw(15);
        // Head tracking turns the camera itself: up by the pitch, towards a heading of 40.
        MainCamera().GetTransform().SetLocalEulerAngles({-c.headPitchUp, 40, 0});
        LogRecorder log;
        Emit(Vesk::Events::RecenterPlayerSignal{});
        EXPECT_NEAR(Rig().YawDegrees(), c.rigYaw, 0.01f) << c.headPitchUp;
        EXPECT_NEAR(Rig().PitchDegrees(), c.rigPitch, 0.01f) << c.headPitchUp;
        EXPECT_EQ(DisplayTurn().YawDegrees(), 0);
        EXPECT_EQ(vr->headRecenters, c.xrActive ? 1 : 0);
        EXPECT_TRUE(log.Contains("[RecenterService] RecenterVR: displayYaw=")) << c.headPitchUp;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

TEST_F(CameraRigTest, VrModeHandsTheControlsAndInputOver) {
    const auto vr = std::make_shared<FakeVrSwitch>();
    scene.FindObjectOfType<DisplayModeController>()->SetVrModeManager(vr);
    auto vrModule = scene.CreateObject("VR input")->AddComponent<TouchInputModule>();
    scene.FindObjectOfType<InputModuleController>()->vrInputModule = vrModule;
    int closed = 0, recenters = 0;
    Subscribe<Vesk::Events::VrModeClosed>([&](const auto&) { ++closed; });
    Subscribe<Vesk::Events::RecenterPlayerSignal>([&](const auto&) { ++recenters; });
    Load();
    auto* touchModule = EventSystem::Current()->Object().GetComponent<TouchInputModule>();
    EXPECT_TRUE(touchModule->Enabled());
    EXPECT_FALSE(vrModule->Enabled());

    Emit(Vesk::Events::EnterVrMode{});
    EXPECT_EQ(vr->switches, 1);
    Frame();
    EXPECT_FALSE(touchModule->Enabled()) << "the command set VR mode at once";
    EXPECT_TRUE(vrModule->Enabled());
    Drag({100, 300}, {10, 0}, 4);
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -10, Near) << "the drag runs until the switch reports VR mode";
    vr->vrMode = true;
    Drag({100, 300}, {10, 0}, 4);
    EXPECT_NEAR(DisplayTurn().YawDegrees(), -10, Near);

    vr->OnRecenterRequested.Invoke();
    EXPECT_EQ(recenters, 1);
    vr->OnVRModeExit.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(View().IsVrMode);
}

} // namespace

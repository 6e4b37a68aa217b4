/*
 * Drives the viewer's input and the head tracker with posted events and a manual clock, so that
 * holds and turns come out the same on each run. An event posted to the input is taken up by the
 * next Step, which advances the clock and ticks the scene; the tick runs the viewer's step, and
 * the test then reads the state of that frame. The head tracker is no system of the scene: the
 * tests call its Update themselves, after a Step where the mouse has moved.
 */
#include "platform/xr/ViewerInput.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/xr/HeadTracker.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

namespace {

constexpr int Width = 800, Height = 400;

// The real input on a scene with a manual clock, stepping the viewer's input after it as a session does.
class ViewerInputTest : public ::testing::Test {
protected:
    ViewerInputTest() {
        input.Attach(scene);
        scene.AddSystem(FramePhase::Input, [this] { viewer.Step(input, controls, Time::UnscaledTime()); });
        scene.Load();
    }
    // The clock moves before the tick, so the frame already sees the new time.
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        scene.Tick();
    }

    // Members are initialised in this order, and the scene is built on the clock, so the clock
    // must stay before it.
    ManualClock clock;
    Scene scene{clock};
    Input input;
    ViewerControls controls{Width, Height, OutputTurn::None};
    ViewerInput viewer;
};

TEST_F(ViewerInputTest, APressHeldForThreeSecondsCountsAsHeldOnce) {
    // The middle of the 800 by 400 screen, away from the corner buttons, so the press counts as
    // the trigger.
    input.Post(TouchEvent{1, TouchAction::Began, {400, 200}});
    Step();
    EXPECT_TRUE(viewer.TriggerDown());
    EXPECT_TRUE(viewer.TriggerPressed());
    ASSERT_EQ(viewer.TriggerTouches().size(), 1u) << "the press goes on as a touch";
    EXPECT_EQ(viewer.TriggerTouches()[0].phase, TouchPhase::Began);
    int held = 0;
    double heldAfter = 0;
    // Sixty steps of 0.1 make six seconds, far past the hold time, so a hold reported in more than
    // one frame would be counted.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (viewer.TriggerHeld()) {
            ++held;
            heldAfter = Time::UnscaledTime() - viewer.TriggerTouches()[0].beganSeconds;
        }
    }
    EXPECT_EQ(held, 1) << "once per press, however long it lasts";
    // Time moves in steps of 0.1, so the hold may be noticed up to one step late; the extra 0.01
    // absorbs rounding.
    EXPECT_NEAR(heldAfter, ViewerInput::HoldSeconds, 0.11);
    input.Post(TouchEvent{1, TouchAction::Ended, {400, 200}});
    Step();
    EXPECT_TRUE(viewer.TriggerUp());
    EXPECT_FALSE(viewer.TriggerPressed());

    // A short press, and a press on a button, are never held.
    input.Post(TouchEvent{2, TouchAction::Began, {400, 200}});
    // Even counted from its posting, this press lasts at most 2.5 + 0.1 = 2.6 seconds. The twenty
    // steps that follow run past the three-second mark, where a hold that ignored the release
    // would show.
    Step(2.5);
    input.Post(TouchEvent{2, TouchAction::Ended, {400, 200}});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_FALSE(viewer.TriggerHeld());
    }
}

TEST_F(ViewerInputTest, TheCornersAreCloseAndSettingsAndAClickElsewhereIsTheTrigger) {
    const auto centre = [](Rect rect) { return Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2); };
    input.Post(TouchEvent{1, TouchAction::Began, centre(controls.CloseButton())});
    Step();
    EXPECT_TRUE(viewer.ClosePressed());
    EXPECT_FALSE(viewer.TriggerDown());
    EXPECT_TRUE(viewer.TriggerTouches().empty()) << "a button press is no touch for the gaze";
    // One long frame with the finger still down: it outlasts the hold time and also shows that the
    // close press does not repeat.
    Step(5);
    EXPECT_FALSE(viewer.ClosePressed()) << "pressed in one frame only";
    EXPECT_FALSE(viewer.TriggerHeld()) << "a finger on a button never holds the trigger";
    input.Post(TouchEvent{1, TouchAction::Ended, centre(controls.CloseButton())});
    Step();

    input.Post(TouchEvent{2, TouchAction::Began, centre(controls.SettingsButton())});
    Step();
    EXPECT_TRUE(viewer.SettingsPressed());
    input.Post(TouchEvent{2, TouchAction::Ended, centre(controls.SettingsButton())});
    Step();

    input.Post(KeyEvent{KeyCode::Escape, KeyAction::Press});
    Step();
    EXPECT_TRUE(viewer.ClosePressed()) << "Escape";
    input.Post(KeyEvent{KeyCode::Escape, KeyAction::Release});
    Step();

    // The move comes first so that the click lands at a known place off the buttons.
    input.Post(MouseMoveEvent{{300, 100}});
    input.Post(MouseButtonEvent{MouseButton::Primary, PressAction::Press});
    Step();
    EXPECT_TRUE(viewer.TriggerDown());
    ASSERT_EQ(viewer.TriggerTouches().size(), 1u);
    EXPECT_EQ(viewer.TriggerTouches()[0].id, ViewerInput::MouseTouchId);
    EXPECT_EQ(viewer.TriggerTouches()[0].phase, TouchPhase::Began);
    input.Post(MouseButtonEvent{MouseButton::Primary, PressAction::Release});
    Step();
    EXPECT_TRUE(viewer.TriggerUp());
    // A finished touch stays in the list for the frame in which it ends, so that its end can be
    // seen.
    ASSERT_EQ(viewer.TriggerTouches().size(), 1u);
    EXPECT_EQ(viewer.TriggerTouches()[0].phase, TouchPhase::Ended);
}

// A gyroscope whose attitude the test sets.
class FakeAttitude final : public IAttitudeSensor {
public:
    bool Supported() const override { return true; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Quat Attitude() const override { return attitude; }
    Vec3 Gravity() const override { return Vec3(0); }

    // Starts off and is open to the test, which checks that the tracker switches it on and back.
    bool enabled = false;
    Quat attitude = Identity();
};

TEST_F(ViewerInputTest, WithoutAGyroscopeTheMouseTurnsTheHead) {
    HeadTracker tracker(input);
    ASSERT_TRUE(tracker.UsesMouse());
    tracker.Start();
    // Gives the tracker a place to measure from. The next move is then 520 - 400 = 120 pixels
    // across and 240 - 200 = 40 up, the numbers checked below.
    input.Post(MouseMoveEvent{{400, 200}});
    Step();
    tracker.Update(PhoneTop::Left);
    // Right by 120 pixels and up by 40: a turn to the right and a look upwards.
    input.Post(MouseMoveEvent{{520, 240}});
    Step();
    tracker.Update(PhoneTop::Left);
    const Vec3 forward = tracker.Rotation() * Forward;
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 120 * HeadTracker::MouseDegreesPerPixel, 0.01f);
    EXPECT_NEAR(glm::degrees(std::asin(forward.y)), 40 * HeadTracker::MouseDegreesPerPixel, 0.01f);
    tracker.Recenter();
    const Vec3 recentered = tracker.Rotation() * Forward;
    EXPECT_NEAR(recentered.x, 0, 1e-5f) << "straight ahead again";
    EXPECT_GT(recentered.y, 0.1f) << "keeping the look upwards";
    Step();
    tracker.Update(PhoneTop::Left);
    EXPECT_NEAR((tracker.Rotation() * Forward).x, 0, 1e-5f) << "a still mouse leaves the head still";
}

TEST_F(ViewerInputTest, TheGyroscopeTurnsTheHeadAndIsGivenBackAsItWas) {
    auto sensor = std::make_unique<FakeAttitude>();
    // Taken before the pointer is moved away: the input then owns the sensor, but the object stays
    // where it is, so the reference remains good for changing the attitude.
    FakeAttitude& gyro = *sensor;
    input.SetAttitudeSensor(std::move(sensor));
    HeadTracker tracker(input);
    tracker.Start();
    EXPECT_TRUE(gyro.enabled);
    // The phone upright in landscape, its top to the left, its back towards the heading: the sensor's attitude
    // maps device x to world up, y to world west and z to the south.
    const glm::mat3 upright(Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, -1, 0));
    // The matrix is given by columns, the images of device x, y and z. The phone's back, device
    // -z, thus points to (0, 1, 0), north in the sensor's world.
    gyro.attitude = glm::quat_cast(upright);
    tracker.Update(PhoneTop::Left);
    const Quat head = tracker.Rotation();
    EXPECT_NEAR(glm::length(head * Forward - Forward), 0, 1e-5f);
    // Forward alone would not reveal a head tilted sideways, so up is checked as well.
    EXPECT_NEAR(glm::length(head * Up - Up), 0, 1e-5f);
    // Turned a quarter to the east about world up, the head looks right.
    gyro.attitude = glm::angleAxis(glm::radians(-90.0f), Vec3(0, 0, 1)) * gyro.attitude;
    // The turn is multiplied on the left, so it acts about the world's axis, not the phone's: -90
    // degrees about z takes north (0, 1, 0) to east (1, 0, 0).
    tracker.Update(PhoneTop::Left);
    EXPECT_NEAR(glm::length(tracker.Rotation() * Forward - Right), 0, 1e-5f);
    tracker.Recenter();
    EXPECT_NEAR(glm::length(tracker.Rotation() * Forward - Forward), 0, 1e-5f);
    tracker.Stop();
    EXPECT_FALSE(gyro.enabled) << "off again, as it was found";
}

} // namespace

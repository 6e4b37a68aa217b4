#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Frames of an input attached to a scene on a manual clock, as the host runs them.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        input.Attach(scene);
        scene.Load();
    }
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        scene.Tick();
    }
    void Touch(int id, TouchAction action, Vec2 position) { input.Post(TouchEvent{id, action, position}); }
    void Key(KeyCode key, KeyAction action) { input.Post(KeyEvent{key, action}); }

    ManualClock clock;
    Scene scene{clock};
    Input input;
};

struct KeyFrames {
    bool held, down, up;
    bool operator==(const KeyFrames&) const = default;
};

KeyFrames Read(const Input& input, KeyCode key) { return {input.KeyHeld(key), input.KeyDown(key), input.KeyUp(key)}; }

TEST_F(InputTest, EventsApplyOnlyAtTheStartOfAFrame) {
    Key(KeyCode::Space, KeyAction::Press);
    EXPECT_FALSE(input.KeyHeld(KeyCode::Space)) << "nothing changes in the middle of a frame";
    Step();
    EXPECT_EQ(Read(input, KeyCode::Space), (KeyFrames{true, true, false}));
    Step();
    EXPECT_EQ(Read(input, KeyCode::Space), (KeyFrames{true, false, false}));
}

struct BatchCase {
    const char* name;
    std::vector<KeyAction> betweenFrames;
    std::vector<KeyFrames> frames; // what the following frames see
};

void PrintTo(const BatchCase& batch, std::ostream* out) { *out << batch.name; }

class KeyBatchTest : public InputTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(KeyBatchTest, EveryChangeIsSeenInItsOwnFrame) {
    for (KeyAction action : GetParam().betweenFrames) Key(KeyCode::Return, action);
    for (size_t frame = 0; frame < GetParam().frames.size(); ++frame) {
        Step();
        EXPECT_EQ(Read(input, KeyCode::Return), GetParam().frames[frame]) << "frame " << frame;
    }
}

using enum KeyAction;
INSTANTIATE_TEST_SUITE_P(
    Batches, KeyBatchTest,
    ::testing::Values(
        BatchCase{"PressAndRelease", {Press, Release}, {{true, true, false}, {false, false, true}, {}}},
        BatchCase{"TwoTaps",
                  {Press, Release, Press, Release},
                  {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}}},
        BatchCase{"RepeatsDoNotPressAgain", {Press, Repeat, Repeat}, {{true, true, false}, {true, false, false}}},
        BatchCase{"ReleaseOfAnUnheldKeyIsIgnored", {Release}, {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, AHeldBackReleaseDoesNotDelayOtherKeys) {
    Key(KeyCode::A, Press);
    Key(KeyCode::A, Release);
    Key(KeyCode::B, Press);
    Step();
    EXPECT_TRUE(input.KeyDown(KeyCode::A));
    EXPECT_TRUE(input.KeyDown(KeyCode::B));
    Step();
    EXPECT_TRUE(input.KeyUp(KeyCode::A));
    EXPECT_TRUE(input.KeyHeld(KeyCode::B));
}

TEST_F(InputTest, MouseClickBetweenFramesIsSeenDownThenUp) {
    input.Post(MouseMoveEvent{{10, 20}});
    input.Post(MouseButtonEvent{MouseButton::Primary, PressAction::Press});
    input.Post(MouseButtonEvent{MouseButton::Primary, PressAction::Release});
    input.Post(MouseMoveEvent{{30, 25}});
    EXPECT_FALSE(input.MousePresent());
    Step();
    EXPECT_TRUE(input.MousePresent());
    EXPECT_TRUE(input.MouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(input.MouseButtonHeld(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), Vec2(30, 25));
    EXPECT_EQ(input.AxisRaw("Mouse X"), 30);
    Step();
    EXPECT_TRUE(input.MouseButtonUp(MouseButton::Primary));
    EXPECT_FALSE(input.MouseButtonHeld(MouseButton::Primary));
    EXPECT_EQ(input.MouseDelta(), Vec2(0));
}

std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const auto& touch : input.Touches()) phases.push_back(touch.phase);
    return phases;
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    using enum TouchPhase;
    Touch(0, TouchAction::Began, {100, 100});
    Touch(0, TouchAction::Moved, {104, 103}); // a move in the landing frame keeps it Began
    Step();
    EXPECT_EQ(Phases(input), std::vector{Began});
    EXPECT_EQ(input.Touches()[0].position, Vec2(104, 103));
    Step();
    EXPECT_EQ(Phases(input), std::vector{Stationary});
    EXPECT_EQ(input.Touches()[0].delta, Vec2(0));
    Touch(1, TouchAction::Began, {300, 50});
    Touch(0, TouchAction::Moved, {110, 103});
    Step();
    EXPECT_EQ(Phases(input), (std::vector{Moved, Began}));
    EXPECT_EQ(input.Touches()[0].delta, Vec2(6, 0));
    EXPECT_EQ(input.Touches()[0].startPosition, Vec2(100, 100));
    Touch(0, TouchAction::Ended, {111, 103});
    Touch(1, TouchAction::Canceled, {300, 50});
    Step();
    EXPECT_EQ(Phases(input), (std::vector{Ended, Canceled}));
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, ATapShorterThanAFrameIsSeenLandingThenLeaving) {
    Touch(3, TouchAction::Began, {5, 5});
    Touch(3, TouchAction::Ended, {5, 5});
    Touch(3, TouchAction::Began, {6, 5}); // the same id again waits until the first touch has gone
    Touch(3, TouchAction::Ended, {6, 5});
    std::vector<std::vector<TouchPhase>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen.push_back(Phases(input));
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (std::vector<std::vector<TouchPhase>>{{Began}, {Ended}, {Began}, {Ended}, {}}));
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
    const auto tap = [&](Vec2 position) {
        Touch(0, TouchAction::Began, position);
        Step(0.05);
        const int count = input.Touches().at(0).tapCount;
        Touch(0, TouchAction::Ended, position);
        Step(0.05);
        return count;
    };
    EXPECT_EQ(tap({50, 50}), 1);
    EXPECT_EQ(tap({55, 52}), 2);
    EXPECT_EQ(tap({55, 52}), 3);
    EXPECT_EQ(tap({400, 400}), 1) << "far away starts over";
    Step(1);
    EXPECT_EQ(tap({400, 400}), 1) << "late starts over";
}

TEST_F(InputTest, LosingFocusReleasesWhatIsHeld) {
    Key(KeyCode::W, Press);
    input.Post(MouseButtonEvent{MouseButton::Secondary, PressAction::Press});
    Touch(0, TouchAction::Began, {10, 10});
    Step();
    input.Post(FocusEvent{false});
    Step();
    EXPECT_FALSE(input.HasFocus());
    EXPECT_TRUE(input.KeyUp(KeyCode::W));
    EXPECT_TRUE(input.MouseButtonUp(MouseButton::Secondary));
    EXPECT_EQ(Phases(input), std::vector{TouchPhase::Canceled});
}

TEST_F(InputTest, NamedButtonsAndAxes) {
    Key(KeyCode::Left, Press);
    Key(KeyCode::W, Press);
    Key(KeyCode::KeypadEnter, Press);
    input.Post(MouseWheelEvent{{0, -2}});
    Step();
    EXPECT_EQ(input.AxisRaw("Horizontal"), -1);
    EXPECT_EQ(input.AxisRaw("Vertical"), 1);
    EXPECT_EQ(input.AxisRaw("Mouse ScrollWheel"), -2);
    EXPECT_TRUE(input.ButtonDown("Submit"));
    EXPECT_FALSE(input.ButtonHeld("Cancel"));

    Key(KeyCode::D, Press);     // both sides cancel out
    Key(KeyCode::Space, Press); // a second key of a held button is no new press
    Step();
    EXPECT_EQ(input.AxisRaw("Horizontal"), 0);
    EXPECT_FALSE(input.ButtonDown("Submit"));
    EXPECT_EQ(input.AxisRaw("Mouse ScrollWheel"), 0);

    Key(KeyCode::KeypadEnter, Release);
    Step();
    EXPECT_FALSE(input.ButtonUp("Submit")) << "still held by Space";
    Key(KeyCode::Space, Release);
    Step();
    EXPECT_TRUE(input.ButtonUp("Submit"));

    EXPECT_THROW(input.AxisRaw("Sideways"), std::invalid_argument);
    EXPECT_THROW(input.ButtonHeld("Fire"), std::invalid_argument);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    input.Post(TextEvent{"h"});
    input.Post(TextEvent{"é"});
    Step();
    EXPECT_EQ(input.TypedText(), "hé");
    Step();
    EXPECT_EQ(input.TypedText(), "");
}

TEST(NullAttitudeSensor, IsNeverOn) {
    Input input;
    auto& sensor = input.AttitudeSensor();
    sensor.SetEnabled(true);
    EXPECT_FALSE(sensor.Supported());
    EXPECT_FALSE(sensor.Enabled());
    EXPECT_EQ(sensor.Attitude(), Identity());
}

} // namespace

/*
 * Checks three small widgets frame by frame: the hints of a scroll view, a pointer watcher with
 * delayed events and a turning mark. The tests build their objects in code and let time pass only
 * through Step, so what they expect depends on how many frames have run. The scroll tests share
 * MakeScroll, which has to run before scroll, up and down are used.
 */
#include "ViewScene.h"

#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask.h"
#include "views/widgets/PlayerUIHider.h"
#include "views/widgets/ShadowScrollUI.h"
#include "views/widgets/SpinnerUI.h"

#include <string>
#include <vector>

namespace {

using Platform::Vec2;

class SmallBehavioursTest : public ViewScene {
protected:
    // A vertical scroll view 100 units high whose content is `contentHeight` high, with its two hints.
    ShadowScrollUI& MakeScroll(float contentHeight) {
        auto& rect = Platform::UiBuilder::CreateAnchored(*root, "Scroll", {0, 0}, {100, 100});
        rect.SetPivot({0, 0});
        scroll = &Platform::UiBuilder::AddScrollView(rect.Object(), Platform::ScrollAxes::Vertical);
        // Content of 400 in the viewport of 100 leaves 300 units to scroll; a height of 100 leaves
        // none.
        scroll->Content()->SetSizeDelta({0, contentHeight});
        up = rect.Object().AddChild("Up");
        down = rect.Object().AddChild("Down");
        return *rect.Object().AddComponent<ShadowScrollUI>(
            std::static_pointer_cast<Platform::ScrollView>(scroll->shared_from_this()), up, down);
    }

    // Owned by the scene; null until MakeScroll has run.
    Platform::ScrollView* scroll = nullptr;
    std::shared_ptr<Platform::GameObject> up, down;
};

TEST_F(SmallBehavioursTest, ScrollHintsShowWhereMoreContentLies) {
    MakeScroll(400);
    Step();
    Step();
    EXPECT_FALSE(up->ActiveSelf()) << "it starts at the top";
    EXPECT_TRUE(down->ActiveSelf());
    // 1 is the top and 0 the bottom. At 0.995 the content is 0.005 * 300 = 1.5 units away from the
    // top, which still counts as the top.
    const std::vector<std::pair<float, std::pair<bool, bool>>> positions = {
        {0.995f, {false, true}}, {0.5f, {true, true}}, {0, {true, false}}};
    for (const auto& [position, shown] : positions) {
        scroll->SetNormalizedPosition({0, position});
        Step();
        EXPECT_EQ(up->ActiveSelf(), shown.first) << position;
        EXPECT_EQ(down->ActiveSelf(), shown.second) << position;
    }
}

TEST_F(SmallBehavioursTest, AHeldHintScrollsAViewportASecondButNotContentThatFits) {
    auto& hints = MakeScroll(400);
    Step();
    hints.StartScrollDown();
    for (int frame = 0; frame < 60; ++frame) Step();
    hints.EndScrollDown();
    // One viewport of the 300 units there are to scroll, in one second.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100.0f / 400, 0.02f);

    // The content is now as high as the viewport, so there is no range left: the position set to 1
    // reads back as 0, and holding the hint changes nothing.
    scroll->Content()->SetSizeDelta({0, 100});
    scroll->SetNormalizedPosition({0, 1});
    hints.StartScrollDown();
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_FALSE(up->ActiveSelf() || down->ActiveSelf());
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0) << "content that fits does not move";
}

TEST_F(SmallBehavioursTest, OnlyTheLaterOfAQuickEnterAndExitFires) {
    // The enter waits 0.5 s and the exit 0.25 s, at 60 frames a second 30 and 15 frames. The exit
    // follows the enter by 6 frames, is still pending after 10 more and has fired after 20.
    auto hider = scene.CreateObject("Hider")->AddComponent<PlayerUIHider>(0.5f, 0.25f);
    std::vector<std::string> fired;
    hider->onEnterEvent.Add([&] { fired.push_back("enter"); });
    hider->onExitEvent.Add([&] { fired.push_back("exit"); });
    Platform::PointerEventData pointer(Platform::UiBuilder::CreateEventSystem(scene));
    hider->OnPointerEnter(pointer);
    for (int frame = 0; frame < 6; ++frame) Step();
    hider->OnPointerExit(pointer);
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_TRUE(fired.empty()) << "the exit waits its own delay";
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(fired, std::vector<std::string>{"exit"});

    hider->OnPointerEnter(pointer);
    hider->SetEnabled(false);
    // 60 frames are twice the enter's delay, so a wait that survived the disabling would have
    // fired by now.
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(fired, std::vector<std::string>{"exit"}) << "disabling cancels the wait";
}

TEST_F(SmallBehavioursTest, TheSpinnerTurnsWithScaledTime) {
    auto object = scene.CreateObject("Spinner");
    object->AddComponent<SpinnerUI>();
    Step();
    const float before = object->GetTransform().LocalEulerAngles().z;
    // The scale is static and not tied to this scene, so it has to be back at 1 before the test
    // ends.
    Platform::Time::SetTimeScale(0);
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_FLOAT_EQ(object->GetTransform().LocalEulerAngles().z, before);
    Platform::Time::SetTimeScale(1);
    Step();
    EXPECT_NE(object->GetTransform().LocalEulerAngles().z, before);
}

// Out of its list's view the mark stands still, as every turn would draw the screen again.
TEST_F(SmallBehavioursTest, ASpinnerOutOfViewStandsStill) {
    auto& viewport = Platform::UiBuilder::CreateAnchored(*root, "Viewport", {0, 0}, {100, 100});
    viewport.SetPivot({0, 0});
    viewport.Object().AddComponent<Platform::RectMask>();
    auto& mark = Platform::UiBuilder::CreateAnchored(viewport.Object(), "Mark", {0, 0}, {24, 24});
    mark.SetPivot({0, 0});
    mark.Object().AddComponent<Platform::Image>();
    mark.Object().AddComponent<SpinnerUI>();
    Steps(2);
    const float before = mark.GetTransform().LocalEulerAngles().z;
    Step();
    EXPECT_NE(mark.GetTransform().LocalEulerAngles().z, before);
    // The viewport ends at 100, so at 300 the mark is wholly outside the mask.
    mark.SetAnchoredPosition({0, 300});
    // The mark may still turn until the culling has taken hold, so the angle to compare with is
    // read after two frames.
    Steps(2);
    const float away = mark.GetTransform().LocalEulerAngles().z;
    Steps(5);
    EXPECT_FLOAT_EQ(mark.GetTransform().LocalEulerAngles().z, away);
    // Step's result tells whether the frame was drawn.
    EXPECT_FALSE(Step()) << "nothing is drawn for it";
}

} // namespace

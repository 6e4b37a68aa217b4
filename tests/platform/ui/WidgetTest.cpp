/*
 * Plays mouse, touch, key and text input into widgets on a 400 x 400 screen and checks their
 * states, callbacks, values and drawing. A test builds its widgets, loads the scene and then
 * advances it frame by frame, the fixture's helpers turning gestures into such frames. Step tells
 * whether anything was drawn, which is how the tests see that a widget has come to rest. Where a
 * table of cases runs against the same widgets, the loop resets their state and counters before
 * the gesture, so that no case depends on the one before.
 */
#include "EventScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <cmath>
#include <numeric>

using namespace Platform;

namespace {

constexpr Colour Card{28 / 255.0f, 31 / 255.0f, 38 / 255.0f, 1}, Accent{61 / 255.0f, 123 / 255.0f, 1, 1},
    Ink{238 / 255.0f, 240 / 255.0f, 244 / 255.0f, 1};

class WidgetTest : public EventScene {
protected:
    // A button of an image at the rect, counting its clicks.
    Button& AddButton(GameObject& parent, const std::string& name, Rect rect, int& clicks) {
        Image& image = AddImage(parent, name, rect, Accent);
        auto button = image.Object().AddComponent<Button>();
        // Holds the counter by reference, so it must stay alive and in place for as long as the
        // button can be clicked.
        button->onClick.Add([&clicks] { ++clicks; });
        return *button;
    }

    // A vertical list filling the screen: ten cards 100 units high, each a button, in content 1000 high.
    ScrollView& AddList(std::vector<int>& clicks) {
        Image& viewport = AddImage(*root, "List", {0, 0, 400, 400}, Card);
        ScrollView& list = UiBuilder::AddScrollView(viewport.Object(), ScrollAxes::Vertical);
        RectTransform& content = *list.Content();
        content.SetSize(Axis::Vertical, 1000);
        // Sized before the buttons are made, because they keep references to the elements; growing
        // the vector later would leave those dangling.
        clicks.assign(10, 0);
        // Card 0 is at the top, from 904 to 996 in the content, and card 9 at the bottom, from 4
        // to 96. The gaps between cards are 8 high.
        for (int index = 0; index < 10; ++index)
            AddButton(content.Object(), "Card " + std::to_string(index), {8, 1000 - 100.0f * (index + 1) + 4, 384, 92},
                      clicks[index]);
        return list;
    }

    // A finger pressed at `from`, moved to `to` over `steps` frames, held still for `holdFrames` and lifted.
    void Drag(Vec2 from, Vec2 to, int steps, int holdFrames) {
        // With no steps this is a tap. Lifting straight after the last move leaves the list its
        // speed, a fling, while holding still first lets that speed die away.
        Touch(TouchAction::Began, from);
        for (int step = 1; step <= steps; ++step)
            Touch(TouchAction::Moved, from + (to - from) * (static_cast<float>(step) / steps));
        for (int frame = 0; frame < holdFrames; ++frame) Step();
        Touch(TouchAction::Ended, to);
    }
    // At 1/60 s a frame the default is 5 s, long enough for a fling or a spring to end.
    void Settle(int frames = 300) {
        for (int frame = 0; frame < frames; ++frame) Step();
    }
    // The distance scrolled down from the top.
    static float ContentY(const ScrollView& list) { return list.Content()->AnchoredPosition().y; }
};

TEST_F(WidgetTest, AButtonClicksOnceUnlessACanvasGroupStopsIt) {
    struct Case {
        const char* name;
        bool interactable, blocksRaycasts;
        int frontClicks, behindClicks;
        SelectionState frontState;
    };
    // A group that is not interactable still catches the click, so neither button counts it. One
    // that lets raycasts through hands it to the button behind. The front button ends up
    // highlighted in the first case because the mouse still rests on it after the click.
    const std::vector<Case> cases{
        {"no group in the way", true, true, 1, 0, SelectionState::Highlighted},
        {"not interactable", false, true, 0, 0, SelectionState::Disabled},
        {"raycasts pass through", true, false, 0, 1, SelectionState::Normal},
    };
    int front = 0, behind = 0;
    AddButton(*root, "Behind", {0, 0, 400, 400}, behind);
    RectTransform& panel = UiBuilder::CreateStretched(*root, "Panel");
    Button& button = AddButton(panel.Object(), "Front", {100, 100, 200, 100}, front);
    auto group = panel.Object().AddComponent<CanvasGroup>();
    scene.Load();
    for (const Case& item : cases) {
        front = behind = 0;
        group->SetInteractable(item.interactable);
        group->SetBlocksRaycasts(item.blocksRaycasts);
        Click({200, 150});
        EXPECT_EQ(front, item.frontClicks) << item.name;
        EXPECT_EQ(behind, item.behindClicks) << item.name;
        EXPECT_EQ(button.CurrentState(), item.frontState) << item.name;
        // Outlasts the tint's fade, which goes on drawing after the click.
        Settle(10);
        EXPECT_FALSE(Step()) << item.name << ": once the tint has faded nothing more is drawn";
        // Leaves the front button, so that the next case does not begin with it hovered.
        MouseTo({399, 399});
    }
}

TEST_F(WidgetTest, KeysMoveTheSelectionAndSubmitTheSelectedButton) {
    int left = 0, right = 0;
    Button& first = AddButton(*root, "Left", {40, 100, 120, 48}, left);
    AddButton(*root, "Right", {240, 100, 120, 48}, right);
    scene.Load();
    Step();
    // Only names where navigation starts; nothing is selected until a key asks for it.
    eventSystem->SetFirstSelectedObject(&first.Object());
    Frame({KeyEvent{KeyCode::Right, KeyAction::Press}});
    // The release ends the hold, so the next press counts as a new move and not as a repeat.
    Frame({KeyEvent{KeyCode::Right, KeyAction::Release}});
    ASSERT_EQ(eventSystem->SelectedObject(), &first.Object()) << "the first key selects where navigation starts";
    EXPECT_EQ(first.CurrentState(), SelectionState::Selected);
    Frame({KeyEvent{KeyCode::Right, KeyAction::Press}});
    Frame({KeyEvent{KeyCode::Right, KeyAction::Release}});
    // Asserted, since the next line reads the name through this pointer.
    ASSERT_NE(eventSystem->SelectedObject(), nullptr);
    EXPECT_EQ(eventSystem->SelectedObject()->Name(), "Right");
    EXPECT_EQ(first.CurrentState(), SelectionState::Normal);
    Frame({KeyEvent{KeyCode::Return, KeyAction::Press}});
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
}

TEST_F(WidgetTest, AHeldKeyMovesAtOnceThenRepeatsAfterADelay) {
    // At full size from the start, as the buttons keep references to its elements.
    std::vector<int> clicks(4);
    std::vector<Button*> buttons;
    for (int index = 0; index < 4; ++index)
        buttons.push_back(
            &AddButton(*root, "Button " + std::to_string(index), {16 + 96.0f * index, 100, 80, 48}, clicks[index]));
    scene.Load();
    Step();
    // Selected directly, so that the first key press already moves on instead of choosing the
    // starting button.
    eventSystem->SetSelectedObject(&buttons[0]->Object());
    // Frames of 1/60 s: the move goes at once, the repeat after 0.5 s and then every 0.1 s.
    std::vector<std::pair<int, std::string>> seen;
    // Posted once and never released, so the key counts as held through all the frames below.
    input.Post(KeyEvent{KeyCode::Right, KeyAction::Press});
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        const std::string name = eventSystem->SelectedObject()->Name();
        // Notes only changes, with the frame in which they were first seen.
        if (seen.empty() || seen.back().second != name) seen.emplace_back(frame, name);
    }
    // 0.5 s is 30 frames and 0.1 s is 6, hence 30 and 36. A further repeat would fall on frame 42,
    // but there is no button right of the last one.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{0, "Button 1"}, {30, "Button 2"}, {36, "Button 3"}}));
}

TEST_F(WidgetTest, AListScrollsUnderADragAndItsCardsClickOnlyWhenTapped) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
        float minimumY, maximumY;
        int clicks;
    };
    // The content is 1000 high in a view of 400: it scrolls from 0 (top) to 600 (end).
    const std::vector<Case> cases{
        {"tap on a card",
         [&] {
             Drag({200, 350}, {200, 350}, 0, 0);
         },
         -0.01f, 0.01f, 1},
        {"a finger that wobbles less than the drag threshold still taps",
         [&] {
             // Moves 5 across and 5 up, about 7 units in all.
             Drag({200, 350}, {205, 355}, 2, 0);
         },
         -0.01f, 0.01f, 1},
        {"drag up and hold before lifting",
         [&] {
             // The content follows the finger's 150 units. The 40 frames of holding keep the lift
             // from becoming a fling, and the range leaves room for a small remainder.
             Drag({200, 200}, {200, 350}, 10, 40);
         },
         149, 154, 0},
        {"pull down past the top springs back",
         [&] {
             Drag({200, 350}, {200, 200}, 10, 20);
         },
         -0.01f, 0.01f, 0},
        {"a fling past the end springs back to it",
         [&] {
             // Moves 370 units in two frames, fast enough to carry the content past its end at
             // 600.
             Drag({200, 20}, {200, 390}, 2, 0);
         },
         599.5f, 600, 0},
        {"the wheel turned towards the user",
         [&] {
             // The pointer has to be over the list first, as the wheel goes to what lies under it.
             // Two notches scroll 80 units, 40 a notch.
             MouseTo({200, 200});
             Frame({MouseWheelEvent{{0, -2}}});
         },
         80, 80, 0},
    };
    std::vector<int> clicks;
    ScrollView& list = AddList(clicks);
    scene.Load();
    Step();
    for (const Case& item : cases) {
        list.SetNormalizedPosition({0, 1});
        // Zeroed in place, since the buttons still refer to these elements.
        std::fill(clicks.begin(), clicks.end(), 0);
        item.gesture();
        Settle();
        EXPECT_GE(ContentY(list), item.minimumY) << item.name;
        EXPECT_LE(ContentY(list), item.maximumY) << item.name;
        EXPECT_EQ(std::accumulate(clicks.begin(), clicks.end(), 0), item.clicks) << item.name;
        // Exactly zero, not merely small: a list with any speed left would go on moving and
        // drawing.
        EXPECT_EQ(list.Velocity(), Vec2(0)) << item.name;
        EXPECT_FALSE(Step()) << item.name << ": a list at rest draws nothing more";
    }
}

// A viewport with no picture of its own, as the home screen's grid: the wheel works over the gaps between the
// cards and past the last one, where no card is under the pointer.
TEST_F(WidgetTest, TheWheelScrollsAListAlsoOverTheGapsBetweenItsCards) {
    RectTransform& viewport = UiBuilder::CreateAnchored(*root, "List", {0, 0}, {400, 400});
    viewport.SetPivot({0, 0});
    ScrollView& list = UiBuilder::AddScrollView(viewport.Object(), ScrollAxes::Vertical);
    list.Content()->SetSize(Axis::Vertical, 1000);
    int clicks = 0;
    // Covers x from 8 to 192 only, so the pointer at x = 300 is beside it wherever the list is
    // scrolled.
    AddButton(list.Content()->Object(), "Card", {8, 1000 - 96, 184, 92}, clicks);
    scene.Load();
    Step();
    MouseTo({300, 200});
    Frame({MouseWheelEvent{{0, -2}}});
    Settle();
    const float scrolled = ContentY(list);
    EXPECT_GT(scrolled, 1);
    // One notch back after two forward, so the list moves up again without needing to reach the
    // top.
    Frame({MouseWheelEvent{{0, 1}}});
    Settle();
    EXPECT_LT(ContentY(list), scrolled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AFlingCoastsSlowerAndSlowerAndStops) {
    std::vector<int> clicks;
    ScrollView& list = AddList(clicks);
    scene.Load();
    Step();
    // 30 units a frame, lifted without a hold so that the speed is kept.
    Drag({200, 100}, {200, 220}, 4, 0);
    std::vector<float> speeds;
    // Taken after the finger has lifted, so the differences measure the coasting alone.
    float lastY = ContentY(list);
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        speeds.push_back(ContentY(list) - lastY);
        lastY = ContentY(list);
    }
    EXPECT_GT(speeds.front(), 10) << "it goes on after the finger lifts";
    // Sorted upwards when read from last to first means that no frame moved further than the one
    // before it.
    EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend())) << "never faster than the frame before";
    EXPECT_EQ(speeds.back(), 0) << "and comes to rest";
    // The finger itself moved the content only 120, so at least 80 more must come from coasting.
    EXPECT_GT(ContentY(list), 200);
    EXPECT_LE(ContentY(list), 600);
    EXPECT_EQ(std::accumulate(clicks.begin(), clicks.end(), 0), 0);
}

TEST_F(WidgetTest, AScrollbarShowsWhereTheListIsAndDragsIt) {
    std::vector<int> clicks;
    ScrollView& list = AddList(clicks);
    // Lies over the right edge of the list, from x = 388, so drags at x = 200 move the list and
    // those at x = 394 the handle.
    Image& track = AddImage(*root, "Scrollbar", {388, 0, 12, 400}, Card);
    RectTransform& handle = UiBuilder::CreateRect(track.Object(), "Handle");
    handle.Object().AddComponent<Image>()->SetColour(Ink);
    auto bar = track.Object().AddComponent<Scrollbar>();
    bar->SetHandleRect(std::static_pointer_cast<RectTransform>(handle.shared_from_this()));
    // Links both ways: scrolling moves the handle, and dragging the handle scrolls the list.
    list.SetScrollbar(Axis::Vertical, bar);
    scene.Load();
    Step();
    EXPECT_FLOAT_EQ(bar->HandleSize(), 0.4f) << "400 of 1000 in view";
    EXPECT_FLOAT_EQ(bar->Value(), 1) << "at the top";

    Drag({200, 20}, {200, 390}, 2, 0);
    Settle();
    EXPECT_FLOAT_EQ(bar->Value(), 0) << "flung to the end";
    Step();
    // 0.4 of the 400 high track is 160, and with value 0 the handle sits at the bottom. The count
    // demands Ink in all 1920 pixels.
    EXPECT_EQ(CountNear(Pixel{238, 240, 244, 255}, 388, 0, 12, 160), 12 * 160) << "the handle fills the lowest 40%";

    // Takes the handle by its middle, at 80 of 160. It can travel 400 - 160 = 240, so ending at
    // 320 brings it exactly to the top.
    Drag({394, 80}, {394, 320}, 6, 0);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_NEAR(ContentY(list), 0, 0.01f) << "and the list follows it back to the top";
}

TEST_F(WidgetTest, ASliderTakesItsValueFromAPressOrADrag) {
    struct Case {
        const char* name;
        SliderDirection direction;
        float minimum, maximum;
        SliderValues values;
        float pressX, releaseX;
        float expected;
    };
    // The track runs from x = 50 to x = 350.
    const std::vector<Case> cases{
        {"press a quarter along", SliderDirection::LeftToRight, 0, 1, SliderValues::Continuous, 125, 125, 0.25f},
        {"drag the handle from a quarter to three quarters", SliderDirection::LeftToRight, 0, 1,
         SliderValues::Continuous, 125, 275, 0.75f},
        {"drag beyond the end", SliderDirection::LeftToRight, 0, 1, SliderValues::Continuous, 200, 390, 1},
        {"whole numbers round", SliderDirection::LeftToRight, 0, 10, SliderValues::WholeNumbers, 150, 150, 3},
        {"right to left", SliderDirection::RightToLeft, 0, 1, SliderValues::Continuous, 125, 125, 0.75f},
    };
    Image& background = AddImage(*root, "Slider", {50, 180, 300, 40}, Card);
    Slider* slider = &UiBuilder::AddSlider(background.Object(), 24);
    slider->FillRect()->GetComponent<Image>()->SetColour(Accent);
    slider->HandleRect()->GetComponent<Image>()->SetColour(Ink);
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });
    scene.Load();
    for (const Case& item : cases) {
        slider->SetDirection(item.direction);
        slider->SetRange(item.minimum, item.maximum);
        slider->SetValues(item.values);
        // Comes after the range, which bounds the value, and starts the case at the minimum
        // without a callback. The counter is cleared last, dropping changes made by the setters.
        slider->SetValueWithoutNotify(item.minimum);
        changes = 0;
        Step();
        MouseTo({item.pressX, 200});
        MousePress();
        // The fourth move lands on releaseX; where that equals pressX the mouse stays put and the
        // press alone sets the value.
        for (int step = 1; step <= 4; ++step) MouseTo({item.pressX + (item.releaseX - item.pressX) * step / 4, 200});
        MouseRelease();
        // The value is the share of the 300 wide track: x = 125 gives 75 / 300 = 0.25, or 0.75
        // counted from the right. With whole numbers up to 10, x = 150 gives 3.33, rounded to 3.
        // Releasing at 390, past the end, is held to 1.
        EXPECT_NEAR(slider->Value(), item.expected, 0.01f) << item.name;
        // No expected value equals the minimum the case started from, so at least one change must
        // be reported.
        EXPECT_GT(changes, 0) << item.name;
    }
}

TEST_F(WidgetTest, AToggleGroupKeepsExactlyOneOn) {
    auto group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int index = 0; index < 3; ++index) {
        Image& box = AddImage(*root, "Toggle " + std::to_string(index), {40 + 120.0f * index, 180, 80, 44}, Card);
        auto toggle = box.Object().AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggles.push_back(toggle.get());
    }
    toggles[0]->SetIsOn(true);
    scene.Load();
    // Reads the toggles afresh at each call, so one comparison shows both which is on and that the
    // others are off.
    const auto on = [&] {
        std::vector<bool> states;
        for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn());
        return states;
    };
    Click({180, 200});
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false})) << "another turns the first off";
    // Clicks the toggle that is already on; the group refuses to let it go off, as none would then
    // be on.
    Click({180, 200});
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false})) << "the last one on stays on";
    Click({300, 200});
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
}

TEST_F(WidgetTest, TypedTextReachesTheFocusedFieldUntilEnterSubmitsIt) {
    int buttonClicks = 0;
    Button& button = AddButton(*root, "Button", {40, 40, 120, 48}, buttonClicks);
    Image& box = AddImage(*root, "Field", {40, 180, 320, 44}, Card);
    auto field = box.Object().AddComponent<TextField>();
    RectTransform& label = UiBuilder::CreateStretched(box.Object(), "Text", {12, 12, 10, 10});
    auto text = label.Object().AddComponent<Text>();
    text->SetColour(Ink);
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    std::vector<std::string> submitted;
    field->onSubmit.Add([&](const std::string& value) { submitted.push_back(value); });
    scene.Load();
    // With the button selected, Space or Return would click it if the field did not take the keys,
    // which the count of clicks below checks.
    eventSystem->SetSelectedObject(&button.Object());

    Frame({TextEvent{"ignored"}});
    EXPECT_EQ(field->GetText(), "") << "nothing reaches a field without focus";
    Click({200, 200});
    EXPECT_TRUE(field->IsEditing());
    EXPECT_EQ(input.TextInput(), TextInputMode::On);
    Frame({TextEvent{"Grüße "}});
    // Events of one frame apply in the order given: "aus" is added first, then its last letter is
    // deleted.
    Frame({TextEvent{"aus"}, KeyEvent{KeyCode::Backspace, KeyAction::Press}});
    // The Space key alone adds no character, since characters arrive as text events; hence no
    // blank at the end of the expected text.
    Frame({KeyEvent{KeyCode::Backspace, KeyAction::Release}, KeyEvent{KeyCode::Space, KeyAction::Press}});
    EXPECT_EQ(field->GetText(), "Grüße au");
    EXPECT_EQ(buttonClicks, 0) << "the keys were the field's";
    // Return hands the text to onSubmit and ends the editing, which also switches the platform's
    // text input off.
    Frame({KeyEvent{KeyCode::Return, KeyAction::Press}});
    EXPECT_EQ(submitted, std::vector<std::string>{"Grüße au"});
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(input.TextInput(), TextInputMode::Off);
    Frame({TextEvent{"x"}});
    EXPECT_EQ(field->GetText(), "Grüße au");
}

} // namespace

/*
 * Builds small widgets in a test scene and drives them with simulated mouse input, then checks
 * alpha, active flags, colours and click counts. The fixture makes an image with its highlight,
 * selected mark and tooltip, puts a button on it and counts the clicks. Components are added
 * first, then the scene is loaded, and then the pointer is moved, pressed and released. Time
 * passes only in frames, so each delay or fade is checked by counting steps after the input.
 */
#include "EventScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "views/widgets/EnableOnPointerDown.h"
#include "views/widgets/StarsMultiToggle.h"
#include "views/widgets/ToggleButton.h"
#include "views/widgets/TouchButton.h"
#include "views/widgets/TwoIconsToggle.h"
#include "views/widgets/VrButtonView.h"

#include <memory>
#include <vector>

using namespace Platform;
using UI::TouchButton;
using UI::VrButtonView;

namespace {

// Turns the plain reference that AddImage returns into the shared handle the widgets take, by
// looking the Image up again on its own object.
Ref<Image> Shared(Image& image) { return image.Object().GetComponentShared<Image>(); }

class WidgetsTest : public EventScene {
protected:
    // A 100 x 100 image at (x, 100) with a highlight, a selected mark and a tooltip below it.
    struct Parts {
        // Left null by AddParts when the highlight has no CanvasGroup, so only tests that ask for
        // a fading highlight may read its alpha.
        Image* image;
        std::shared_ptr<GameObject> highlight, selected, tooltip;
        CanvasGroup* highlightGroup;
    };
    // With x = 50 the image covers 50 to 150 across and 100 to 200 down, so the tests aim at its
    // centre (100, 150) and use (300, 350) as a point well outside it.
    Parts AddParts(const std::string& name, float x, bool fadingHighlight = true) {
        Image& image = AddImage(*root, name, {x, 100, 100, 100});
        Parts parts{&image, scene.CreateObject("Highlight", &image.Object()),
                    scene.CreateObject("Selected", &image.Object()), scene.CreateObject("Tooltip", &image.Object()),
                    nullptr};
        if (fadingHighlight) parts.highlightGroup = parts.highlight->AddComponent<CanvasGroup>().get();
        return parts;
    }
    // The click handler keeps a reference to the caller's counter, so the counter has to outlive
    // every frame in which a click may still fire.
    std::shared_ptr<TouchButton> AddButton(const Parts& parts, int& clicks) {
        auto button = parts.image->Object().AddComponent<TouchButton>(
            TouchButton::Parts{parts.highlight, parts.selected, parts.tooltip});
        button->OnClick.Add([&clicks] { ++clicks; });
        return button;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Step();
    }
    // A click takes a frame each to move, press and release; 0.15 s is nine frames.
    static constexpr int FramesBeforeClickAction = 8;
};

TEST_F(WidgetsTest, ATouchLightsAtOnceFadesOutAfterTheReleaseAndClicksAMomentLater) {
    Parts parts = AddParts("Option", 50);
    int clicks = 0;
    auto button = AddButton(parts, clicks);
    scene.Load();
    Step();
    EXPECT_EQ(parts.highlightGroup->Alpha(), 0);
    EXPECT_FALSE(parts.selected->ActiveSelf()) << "every button starts unselected";
    EXPECT_FALSE(parts.tooltip->ActiveSelf());

    // From here each mouse call also runs a frame, so the checks after it see the state one step
    // later.
    MouseTo({100, 150});
    MousePress();
    EXPECT_FLOAT_EQ(parts.highlightGroup->Alpha(), TouchButton::HoverAlpha);
    EXPECT_TRUE(parts.tooltip->ActiveSelf());
    MouseRelease();
    EXPECT_FALSE(parts.tooltip->ActiveSelf());
    EXPECT_GT(parts.highlightGroup->Alpha(), 0.15f) << "the highlight fades rather than vanishing";
    EXPECT_LT(parts.highlightGroup->Alpha(), TouchButton::HoverAlpha);
    EXPECT_EQ(clicks, 0) << "the click action waits";
    // Counting the release frame, eight frames have passed, about 0.13 s at 60 frames a second,
    // which is short of the 0.15 s delay. The three frames after the check bring it to eleven,
    // about 0.18 s, so the click must have fired by then.
    Frames(FramesBeforeClickAction - 1);
    EXPECT_EQ(clicks, 0);
    Frames(3);
    EXPECT_EQ(clicks, 1);
    // Four more frames make fifteen since the release, 0.25 s, which is past the end of the 0.2 s
    // fade.
    Frames(4);
    EXPECT_EQ(parts.highlightGroup->Alpha(), 0) << "faded out 0.2 s after the release";

    button->SetSelected(true);
    EXPECT_TRUE(parts.selected->ActiveSelf());
}

TEST_F(WidgetsTest, ASecondPressDuringTheFadeLightsAgainAtOnceAndADoubleClickActsTwice) {
    Parts parts = AddParts("Option", 50);
    int clicks = 0;
    AddButton(parts, clicks);
    scene.Load();
    Click({100, 150});
    // Two frames leave the first click in a double wait: its highlight is still fading and its
    // action has not fired yet. The next press must stop the fade but not cancel the action.
    Frames(2);
    MousePress();
    EXPECT_FLOAT_EQ(parts.highlightGroup->Alpha(), TouchButton::HoverAlpha) << "the fade was stopped";
    // Twelve frames are 0.2 s, the full length of a fade. If the first fade were still running
    // under the new press, the alpha would have reached zero by now.
    Frames(12);
    EXPECT_FLOAT_EQ(parts.highlightGroup->Alpha(), TouchButton::HoverAlpha) << "no stale fade runs on";
    MouseRelease();
    // Twelve frames exceed the nine of the delay, so the second action has fired as well, and the
    // first one fired while the button was held.
    Frames(12);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, AButtonWithoutPartsStillClicksAndAHiddenButtonDropsItsPendingClick) {
    Image& image = AddImage(*root, "Bare", {50, 100, 100, 100});
    auto bare = image.Object().AddComponent<TouchButton>();
    int clicks = 0;
    bare->OnClick.Add([&clicks] { ++clicks; });
    scene.Load();
    // Without a selected object there is nothing to show, and the call must still be harmless.
    bare->SetSelected(true);
    Click({100, 150});
    Frames(12);
    EXPECT_EQ(clicks, 1);

    // The object is hidden straight after the release frame, inside the nine frame delay. Waiting
    // twelve frames both hidden and shown again proves that the action is dropped, not merely
    // postponed until the object returns.
    Click({100, 150});
    image.Object().SetActive(false);
    Frames(12);
    image.Object().SetActive(true);
    Frames(12);
    EXPECT_EQ(clicks, 1) << "deactivated within the delay, the click is lost";
}

TEST_F(WidgetsTest, AHighlightWithoutACanvasGroupIsShownWhileHeld) {
    Parts parts = AddParts("Option", 50, false);
    int clicks = 0;
    AddButton(parts, clicks);
    scene.Load();
    Step();
    MouseTo({100, 150});
    // Without a group there is no alpha to fade, so the button switches the highlight object
    // itself on and off, and merely hovering leaves it off.
    EXPECT_FALSE(parts.highlight->ActiveSelf());
    MousePress();
    EXPECT_TRUE(parts.highlight->ActiveSelf());
    MouseRelease();
    EXPECT_FALSE(parts.highlight->ActiveSelf());
}

TEST_F(WidgetsTest, AVrButtonFadesItsHoverBothWaysFromWhereItIsAndIgnoresPresses) {
    Parts parts = AddParts("Gaze option", 50);
    auto hover = scene.CreateObject("Hover", &parts.image->Object());
    auto* hoverGroup = hover->AddComponent<CanvasGroup>().get();
    // The inner braces hold the ordinary touch parts; the hover object comes after them and has a
    // group of its own, so hover and touch highlight can be checked apart.
    auto button = parts.image->Object().AddComponent<VrButtonView>(
        VrButtonView::VrParts{{parts.highlight, parts.selected, parts.tooltip}, hover});
    int clicks = 0;
    button->OnClick.Add([&clicks] { ++clicks; });
    scene.Load();
    Step();
    EXPECT_EQ(hoverGroup->Alpha(), 0);

    MouseTo({100, 150});
    const float firstStep = hoverGroup->Alpha();
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, TouchButton::HoverAlpha) << "the hover fades in";
    Frames(4);
    const float reached = hoverGroup->Alpha();
    MouseTo({300, 350});
    // One frame after leaving, the alpha must have dropped, but by less than a fifth. A hover that
    // vanished at once would break the second check.
    EXPECT_LT(hoverGroup->Alpha(), reached);
    EXPECT_GT(hoverGroup->Alpha(), reached * 0.8f) << "fading back from the alpha reached, not from the full one";
    Frames(15);
    EXPECT_EQ(hoverGroup->Alpha(), 0);

    MouseTo({100, 150});
    MousePress();
    EXPECT_EQ(parts.highlightGroup->Alpha(), 0) << "no touch feedback in VR";
    MouseRelease();
    Frames(12);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, EnableOnPointerDownShowsItsTargetFromPressToRelease) {
    Image& image = AddImage(*root, "Hold", {50, 100, 100, 100});
    auto target = scene.CreateObject("Shown while held", root);
    image.Object().AddComponent<EnableOnPointerDown>(target);
    scene.Load();
    EXPECT_FALSE(target->ActiveSelf());
    MouseTo({100, 150});
    MousePress();
    EXPECT_TRUE(target->ActiveSelf());
    // The release then happens outside the object and must still reach it, or the target would
    // stay shown.
    MouseTo({300, 350});
    EXPECT_TRUE(target->ActiveSelf()) << "leaving the object changes nothing";
    MouseRelease();
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(WidgetsTest, AStarRowLightsUpToTheClickedStarAndForgetsTheRatingWhenShownAgain) {
    GameObject* row = &UiBuilder::CreateStretched(*root, "Stars").Object();
    const Colour lit{1, 0.8f, 0, 1}, unlit{0.5f, 0.5f, 0.5f, 1};
    std::vector<Ref<ToggleButton>> stars;
    std::vector<Image*> icons;
    for (int value = 1; value <= 5; ++value) {
        // Stars are 50 wide and start every 60: the first at 10, the third at 10 + 120 = 130, the
        // fifth at 250. The click at 10 + 120 + 25 = 155 is thus the middle of the third.
        Image& back = AddImage(*row, "Star " + std::to_string(value), {10.0f + 60 * (value - 1), 100, 50, 50});
        Image& icon = AddImage(back.Object(), "Icon", {0, 0, 50, 50});
        // The icon covers the whole star, so it is taken out of hit testing to leave the click to
        // the image behind it, which carries the button.
        icon.SetRaycastTarget(false);
        auto button = back.Object().AddComponent<Button>();
        stars.push_back(back.Object().AddComponent<ToggleButton>(
            ToggleButton::ToggleButtonData{"star", value, lit, unlit, lit, unlit}, Ref<Image>(), Shared(icon), button));
        icons.push_back(&icon);
    }
    // The row gets the stars in ascending order of value, one to five, so index 0 to 2 are lit for
    // a rating of three.
    auto rating = row->AddComponent<StarsMultiToggle>(stars);
    scene.Load();
    Step();
    Click({10 + 120 + 25, 125});
    EXPECT_EQ(rating->Value(), 3);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(icons[index]->GetColour(), index < 3 ? lit : unlit) << index;

    // Both calls run without a frame between or after them, so the rating and the colours must be
    // reset at once on hiding or showing.
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_EQ(rating->Value(), 0);
    for (Image* icon : icons) EXPECT_EQ(icon->GetColour(), unlit);
}

TEST_F(WidgetsTest, TwoIconsFollowTheToggleByTheirComponents) {
    Image& back = AddImage(*root, "Mute", {50, 100, 100, 100});
    auto toggle = back.Object().AddComponent<Toggle>();
    Image& on = AddImage(back.Object(), "On", {0, 0, 50, 50});
    Image& off = AddImage(back.Object(), "Off", {50, 0, 50, 50});
    back.Object().AddComponent<TwoIconsToggle>(toggle, Shared(on), Shared(off));
    scene.Load();
    Step();
    // The toggle starts off, so the Off image is the enabled one before the first click.
    EXPECT_FALSE(on.Enabled());
    EXPECT_TRUE(off.Enabled());
    Click({75, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(on.Enabled());
    EXPECT_FALSE(off.Enabled());
    EXPECT_TRUE(on.Object().ActiveSelf() && off.Object().ActiveSelf()) << "the objects keep their place";
}

} // namespace

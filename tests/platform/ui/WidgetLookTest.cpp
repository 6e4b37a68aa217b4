/*
 * Lays out buttons, toggles, a slider, a text field and a scrolling list on one screen, brings
 * them into known states and compares drawn pixels with computed colours. The helpers build
 * widgets under the root. The test then loads the scene, sends pointer input, runs some frames and
 * reads the picture. Rects are x, y, width and height with y upwards, and pixels are read in the
 * same coordinates, so a probe point can be worked out from the rect of its widget.
 */
#include "EventScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

using namespace Platform;

namespace {

constexpr Colour Sheet{28 / 255.0f, 31 / 255.0f, 38 / 255.0f, 1}, Raised{44 / 255.0f, 48 / 255.0f, 58 / 255.0f, 1},
    Accent{61 / 255.0f, 123 / 255.0f, 1, 1}, Ink{238 / 255.0f, 240 / 255.0f, 244 / 255.0f, 1};

// Adding 0.5 before the cast rounds to the nearest byte: a red of 61 * 0.9 = 54.9 becomes 55.
// Channels must lie in 0 to 1, and the alpha given is ignored in favour of 255.
Pixel ToPixel(Colour colour) {
    return {static_cast<std::uint8_t>(colour.x * 255 + 0.5f), static_cast<std::uint8_t>(colour.y * 255 + 0.5f),
            static_cast<std::uint8_t>(colour.z * 255 + 0.5f), 255};
}

class WidgetLookTest : public EventScene {
protected:
    Text& AddLabel(GameObject& parent, const std::string& words, Alignment alignment = Alignment::MiddleCenter) {
        RectTransform& rect = UiBuilder::CreateStretched(parent, "Label");
        auto text = rect.Object().AddComponent<Text>();
        text->SetText(words);
        text->SetColour(Ink);
        text->SetAlignment(alignment);
        // Kept out of raycasts, so that the pointer meets the graphic under the label and not the
        // words.
        text->SetRaycastTarget(false);
        return *text;
    }
    Button& AddButton(const std::string& label, Rect rect) {
        // The image and the Button share one object, which makes this image the graphic that takes
        // the tint; the label is a child and keeps its own colour.
        Image& image = AddImage(*root, label, rect, Accent);
        image.SetCornerRadius(12);
        AddLabel(image.Object(), label);
        return *image.Object().AddComponent<Button>();
    }
    Toggle& AddToggle(Rect rect, bool on) {
        Image& box = AddImage(*root, "Toggle", rect, Raised);
        box.SetCornerRadius(8);
        // Insets of 12 leave a mark of 20 x 20 in the middle of a 44 x 44 box.
        RectTransform& mark = UiBuilder::CreateStretched(box.Object(), "Check", {12, 12, 12, 12});
        auto check = mark.Object().AddComponent<Image>();
        check->SetColour(Accent);
        check->SetCornerRadius(4);
        auto toggle = box.Object().AddComponent<Toggle>();
        toggle->SetCheck(check);
        toggle->SetIsOn(on);
        return *toggle;
    }
};

TEST_F(WidgetLookTest, EachStateShowsItsTint) {
    // Added first, so it lies beneath the widgets; the half transparent disabled button is later
    // checked against a blend with this colour.
    AddImage(*root, "Sheet", {16, 16, 368, 368}, Sheet).SetCornerRadius(12);
    AddButton("Normal", {24, 320, 80, 44});
    AddButton("Hover", {112, 320, 80, 44});
    Button& pressed = AddButton("Pressed", {200, 320, 80, 44});
    Button& disabled = AddButton("Off", {288, 320, 80, 44});
    disabled.SetInteractable(false);
    // The tint fades only the target graphic; a dimmed label is the screen's to choose.
    disabled.Object().GetComponentInChildren<Text>()->SetColour(Ink * Colour(1, 1, 1, 0.5f));

    AddToggle({24, 256, 44, 44}, true);
    AddToggle({80, 256, 44, 44}, false);

    Image& track = AddImage(*root, "Slider", {144, 268, 224, 20}, Sheet);
    // Insets of 8 above and below leave a strip 4 high in the track of 20, so the fill's corner
    // radius of 2 rounds its ends fully.
    RectTransform& fillArea = UiBuilder::CreateStretched(track.Object(), "Fill Area", {0, 0, 8, 8});
    RectTransform& fill = UiBuilder::CreateStretched(fillArea.Object(), "Fill");
    auto fillImage = fill.Object().AddComponent<Image>();
    fillImage->SetColour(Accent);
    fillImage->SetCornerRadius(2);
    RectTransform& handleArea = UiBuilder::CreateStretched(track.Object(), "Handle Area");
    RectTransform& handle = UiBuilder::CreateRect(handleArea.Object(), "Handle");
    handle.SetSizeDelta({20, 0});
    auto knob = handle.Object().AddComponent<Image>();
    knob->SetColour(Ink);
    knob->SetCornerRadius(10);
    auto slider = track.Object().AddComponent<Slider>();
    // The builder returns references while the slider wants a shared pointer; shared_from_this
    // joins the existing ownership, and the cast restores the derived type.
    slider->SetFillRect(std::static_pointer_cast<RectTransform>(fill.shared_from_this()));
    slider->SetHandleRect(std::static_pointer_cast<RectTransform>(handle.shared_from_this()));
    slider->SetValue(0.6f);

    Image& box = AddImage(*root, "Field", {24, 192, 344, 44}, Raised);
    box.SetCornerRadius(8);
    auto field = box.Object().AddComponent<TextField>();
    // The mask inside the padding, so that long text ends short of the field's edge.
    RectTransform& area = UiBuilder::CreateStretched(box.Object(), "Text Area", {12, 12, 0, 0});
    area.Object().AddComponent<RectMask>();
    RectTransform& typed = UiBuilder::CreateStretched(area.Object(), "Typed");
    auto typedText = typed.Object().AddComponent<Text>();
    typedText->SetColour(Ink);
    typedText->SetAlignment(Alignment::MiddleLeft);
    typedText->SetRaycastTarget(false);
    field->SetTextComponent(typedText);
    // Longer than the 320 units between the paddings, so the field has to slide the text to show
    // the caret at its end.
    field->SetText("https://example.org/videos/stereo/sphere-180.mp4");

    Image& viewport = AddImage(*root, "List", {24, 24, 344, 152}, Sheet);
    viewport.Object().AddComponent<RectMask>();
    auto list = viewport.Object().AddComponent<ScrollView>();
    RectTransform& content = UiBuilder::CreateRect(viewport.Object(), "Content");
    // Anchored along the top edge with the pivot at the top: the width follows the viewport, and
    // position 0 shows the first row.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 8 * 56});
    for (int row = 0; row < 8; ++row) {
        // Rows are 56 apart and 48 high, leaving 4 free above and below. Row 0 starts at 448 - 56
        // + 4 = 396, the last row at 4.
        Image& card = AddImage(content.Object(), "Row", {0, 8 * 56 - 56.0f * (row + 1) + 4, 344, 48}, Raised);
        card.SetCornerRadius(12);
        AddLabel(card.Object(), "Row " + std::to_string(row + 1), Alignment::MiddleLeft)
            .GetRectTransform()
            ->Stretch({16, 16, 0, 0});
        card.Object().AddComponent<Button>();
    }
    list->SetContent(std::static_pointer_cast<RectTransform>(content.shared_from_this()));

    scene.Load();
    // Clicking the field focuses it, with the caret blinking on.
    Click({200, 214});
    MouseTo({152, 342});
    // The mouse can hover only one button; the press on another comes straight to it.
    PointerEventData press(*eventSystem);
    pressed.OnPointerDown(press);
    // 1 is the top. The content of 448 can travel 296 in a view of 152, so 0.8 scrolls down by
    // 59.2 and the bottom edge cuts through a row.
    list->SetNormalizedPosition({0, 0.8f});
    // Gives the tint fades time to end, since the colours below are the final ones.
    for (int frame = 0; frame < 12; ++frame) Step();
    // Neither the hover nor the press sent to the button may take the focus from the field, or the
    // checks of text and caret would prove nothing.
    ASSERT_TRUE(field->IsEditing());
    // The row of the field, beside it: the long text slid left but stays clipped to the field.
    EXPECT_EQ(CountNear(ToPixel(Ink), 0, 192, 36, 44), 0);
    // The mask spans x from 24 + 12 = 36 to 368 - 12 = 356; these two counts cover the columns on
    // either side of it.
    EXPECT_EQ(CountNear(ToPixel(Ink), 356, 192, 44, 44), 0);
    EXPECT_GT(CountNear(ToPixel(Ink), 330, 200, 26, 28), 0) << "the end of the text and the caret show";
    SaveScreenshot("widgets");

    // Allows 3 steps a channel for rounding and blending; alpha is not compared.
    const auto near = [](Pixel actual, Colour expected) {
        const Pixel wanted = ToPixel(expected);
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(actual[channel] - wanted[channel]) > 3) return false;
        return true;
    };
    // Six units in from the left edge at mid-height, clear of both the centred label and the
    // rounded corners.
    EXPECT_TRUE(near(At(30, 342), Accent)) << "normal";
    EXPECT_TRUE(near(At(118, 342), Accent * Colour(0.9f, 0.9f, 0.9f, 1))) << "hovered";
    EXPECT_TRUE(near(At(206, 342), Accent * Colour(0.75f, 0.75f, 0.75f, 1))) << "pressed";
    // The tint darkens to 0.7 and then covers the sheet by half. Red is 28 + (42.7 - 28) * 0.5 =
    // 35.35, drawn as 35.
    const Colour faded = Sheet + (Accent * Colour(0.7f, 0.7f, 0.7f, 1) - Sheet) * 0.5f;
    EXPECT_TRUE(near(At(294, 342), faded)) << "disabled, half transparent over the sheet";
    EXPECT_TRUE(near(At(46, 278), Accent)) << "the toggle that is on shows its check";
    EXPECT_TRUE(near(At(102, 278), Raised)) << "the one that is off does not";
    // The handle's centre is at 144 + 134.4 = 278.4 and its half width is 10, so probes 30 to
    // either side miss it.
    EXPECT_TRUE(near(At(144 + 0.6f * 224 - 30, 278), Accent)) << "fill up to the handle";
    EXPECT_TRUE(near(At(144 + 0.6f * 224 + 30, 278), Sheet)) << "track beyond it";
}

} // namespace

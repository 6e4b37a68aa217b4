/*
 * Builds the shared pieces of the settings look: surfaces, texts and icons in theme colours, and
 * from these the pressable areas, rows and switches. The small helpers add a graphic to an object
 * they are given, while the larger ones create child objects and pass them to the small ones.
 * Labels, icons, highlights and switch parts give up the pointer, so a touch goes to the row or
 * button that holds them. The returned references are to components that belong to their objects
 * and last no longer than those.
 */
#include "app/scene/SettingsLook.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemedGraphic.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/TwoIconsToggle.h"

namespace App::SettingsLook {
namespace {

using ColorId = ColorTheme::ColorId;
using Platform::UiBuilder;

void Theme(Platform::GameObject& object, ColorId colour) {
    object.AddComponent<ColorThemes::ThemedGraphic>(ColorThemes::ThemedGraphic::Settings{.themeColorId = colour});
}

// The knob leaves (32 - 24) / 2 = 4 above and below it, the same gap AddKnob keeps at the track's
// ends.
constexpr float SwitchWidth = 52, SwitchHeight = 32, KnobSize = 24;

// A knob at one end of the switch's track.
Platform::Image& AddKnob(Platform::GameObject& track, const std::string& name, float x, ColorId colour) {
    // Here x is anchor and pivot at once and must be 0 or 1. In a track 52 wide, 0 puts the knob
    // from 4 to 28, and 1 puts it from 24 to 48.
    Platform::RectTransform& knob =
        UiBuilder::CreateAnchored(track, name, {x, 0.5f}, {KnobSize, KnobSize}, {x == 0 ? 4.0f : -4.0f, 0});
    knob.SetPivot({x, 0.5f});
    Platform::Image& image = AddSurface(knob.Object(), colour, KnobSize / 2);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

// The image still takes the pointer on return; a caller that adds it as decoration over something
// pressable has to turn that off, as the highlight and the switch parts do.
Platform::Image& AddSurface(Platform::GameObject& object, ColorId colour, float cornerRadius) {
    auto image = object.AddComponent<Platform::Image>();
    image->SetCornerRadius(cornerRadius);
    Theme(object, colour);
    return *image;
}

Platform::TextStyle Style(float size, Platform::FontWeight weight, Platform::Alignment alignment) {
    return {.size = size, .weight = weight, .alignment = alignment, .overflow = Platform::TextOverflow::Ellipsis};
}

// With an empty key no LocalizedText is added, and the words are left for the caller to set
// through the returned text.
Platform::Text& AddText(Platform::GameObject& object, const std::string& key, Platform::TextStyle style,
                        ColorId colour) {
    auto text = object.AddComponent<Platform::Text>();
    text->SetStyle(std::move(style));
    text->SetRaycastTarget(false);
    Theme(object, colour);
    if (!key.empty()) object.AddComponent<LocalizedText>(LocalizedText::Settings{.key = key});
    return *text;
}

Platform::Icon& AddIcon(Platform::GameObject& object, char32_t codePoint, ColorId colour) {
    auto icon = object.AddComponent<Platform::Icon>();
    icon->SetCodePoint(codePoint);
    icon->SetRaycastTarget(false);
    Theme(object, colour);
    return *icon;
}

// Call this after the object has been given its own surface, because an object without a graphic
// gets a clear one here. A graphic already present is used as it stands, so it must still take the
// pointer for presses to arrive.
UI::TouchButton& MakePressable(Platform::GameObject& object, float cornerRadius) {
    if (!object.GetComponent<Platform::Graphic>()) {
        // Something must take the pointer: a surface without colour of its own.
        auto hit = object.AddComponent<Platform::Image>();
        hit->SetColour({0, 0, 0, 0});
    }
    Platform::RectTransform& highlight = UiBuilder::CreateStretched(object, "Highlight");
    highlight.Object().AddComponent<Platform::CanvasGroup>();
    AddSurface(highlight.Object(), ColorId::Font, cornerRadius).SetRaycastTarget(false);
    return *object.AddComponent<UI::TouchButton>(
        UI::TouchButton::Parts{.touchObject = highlight.Object().shared_from_this()});
}

UI::TouchButton& AddIconButton(Platform::GameObject& parent, const std::string& name, char32_t codePoint) {
    Platform::RectTransform& rect = UiBuilder::CreateRect(parent, name);
    rect.SetSizeDelta({Vesk::Look::TouchTarget, Vesk::Look::TouchTarget});
    // Half the side as radius makes the highlight a circle. The rect has no graphic yet, so
    // MakePressable gives it the clear one; the icon goes on a child and takes no touches.
    UI::TouchButton& button = MakePressable(rect.Object(), Vesk::Look::TouchTarget / 2);
    AddIcon(UiBuilder::CreateStretched(rect.Object(), "Icon").Object(), codePoint);
    return button;
}

Platform::GameObject& AddRow(Platform::GameObject& column, const std::string& name) {
    Platform::RectTransform& row = UiBuilder::CreateRect(column, name);
    auto size = row.Object().AddComponent<Platform::LayoutElement>();
    size->SetPreferredSize(Platform::Axis::Vertical, RowHeight);
    size->SetPreferredSize(Platform::Axis::Horizontal, ColumnWidth);
    // Whatever its insides would take, a row is never wider than the column.
    size->SetFlexibleSize(Platform::Axis::Horizontal, 0);
    AddSurface(row.Object(), ColorId::ItemBack, Vesk::Look::CornerRadius);
    return row.Object();
}

// The label stretches over the whole row, so rightInset must cover whatever else stands at the
// row's right, or long words would run under it.
Platform::Text& AddRowLabel(Platform::GameObject& row, const std::string& key, float rightInset) {
    Platform::RectTransform& label =
        UiBuilder::CreateStretched(row, "Label", {.left = 2 * Vesk::Look::Grid, .right = rightInset});
    return AddText(label.Object(), key, Style(Vesk::Look::BodyTextSize));
}

Platform::Toggle& AddSwitchRow(Platform::GameObject& column, const std::string& name, const std::string& key) {
    Platform::GameObject& row = AddRow(column, name);
    // A long label takes a second line and more, and the row grows with it rather than cutting it off.
    row.GetComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, -1);
    // The -1 withdraws the fixed height set by AddRow, leaving the layout group to work it out
    // from the label and padding; RowHeight remains as the least height for a short label.
    row.GetComponent<Platform::LayoutElement>()->SetMinSize(Platform::Axis::Vertical, RowHeight);
    auto layout = row.AddComponent<Platform::HorizontalLayoutGroup>();
    layout->SetPadding({.left = 2 * Vesk::Look::Grid,
                        .right = 2 * Vesk::Look::Grid,
                        .top = Vesk::Look::Grid,
                        .bottom = Vesk::Look::Grid});
    layout->SetSpacing(2 * Vesk::Look::Grid);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);

    Platform::RectTransform& label = UiBuilder::CreateRect(row, "Label");
    // The label takes all the width left over, which pushes the switch to the row's right end.
    label.Object().AddComponent<Platform::LayoutElement>()->SetFlexibleSize(Platform::Axis::Horizontal, 1);
    Platform::TextStyle style = Style(Vesk::Look::BodyTextSize);
    // Style cuts long words off with an ellipsis, which would defeat a row that grows to fit them.
    style.overflow = Platform::TextOverflow::Overflow;
    AddText(label.Object(), key, style);

    auto toggle = row.AddComponent<Platform::Toggle>();
    // The row keeps its themed colour; the switch shows the state.
    toggle->SetTransition(Platform::Transition::None);
    Platform::RectTransform& track = UiBuilder::CreateRect(row, "Switch");
    auto trackSize = track.Object().AddComponent<Platform::LayoutElement>();
    // Minimum and preferred width are equal, so a long label cannot squeeze the track.
    trackSize->SetMinSize(Platform::Axis::Horizontal, SwitchWidth);
    trackSize->SetPreferredSize(Platform::Axis::Horizontal, SwitchWidth);
    trackSize->SetPreferredSize(Platform::Axis::Vertical, SwitchHeight);
    AddSurface(track.Object(), ColorId::SecondaryButton, SwitchHeight / 2).SetRaycastTarget(false);
    Platform::RectTransform& on = UiBuilder::CreateStretched(track.Object(), "On");
    Platform::Image& onTrack = AddSurface(on.Object(), ColorId::PrimaryButton, SwitchHeight / 2);
    onTrack.SetRaycastTarget(false);
    // The toggle shows this coloured track while it is on; while off, the plain track beneath is
    // seen.
    toggle->SetCheck(on.Object().GetComponentShared<Platform::Image>());
    Platform::Image& offKnob = AddKnob(track.Object(), "Off knob", 0, ColorId::Icon);
    Platform::Image& onKnob = AddKnob(track.Object(), "On knob", 1, ColorId::SelectionFont);
    // The on knob is passed before the off knob; swapped, the switch would show the opposite of
    // its state.
    track.Object().AddComponent<TwoIconsToggle>(toggle, onKnob.Object().GetComponentShared<Platform::Image>(),
                                                offKnob.Object().GetComponentShared<Platform::Image>());
    return *toggle;
}

} // namespace App::SettingsLook

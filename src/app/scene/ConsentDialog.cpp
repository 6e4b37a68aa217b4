/*
 * Assembles the consent card from a few small helpers and then wires it. Build works from the
 * outside in: canvas, overlay, card, then the rows in reading order, since the card's vertical
 * group stacks them as they are made. The buttons come back as references and go to the view
 * together with the preference store. The root is hidden at the end, and the analytics lifecycle
 * receives that view and the same store, so both work on one stored answer.
 */
#include "app/scene/ConsentDialog.h"

#include "analytics/VeskAnalyticsLifecycle.h"
#include "app/scene/SettingsLook.h"
#include "app/scene/SiteHost.h"
#include "platform/device/Preferences.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "views/widgets/Look.h"

namespace App {
namespace {

using ColorId = ColorTheme::ColorId;
using Platform::Axis;
using Platform::UiBuilder;
using namespace SettingsLook;
using Vesk::Look::Grid;

// Above every screen.
constexpr int SortingOrder = 100;
constexpr float CardWidth = 420;

// Gives an object its preferred size in the parent's layout. A negative value leaves that axis
// unset: the card passes 420 and -1, so its height comes from its rows, while a pair passes -1 and
// a height. It also adds the LayoutElement that callers fetch afterwards to set the flexible size,
// so it has to run before them.
void Size(Platform::GameObject& object, float width, float height) {
    auto size = object.AddComponent<Platform::LayoutElement>();
    if (width >= 0) size->SetPreferredSize(Axis::Horizontal, width);
    if (height >= 0) size->SetPreferredSize(Axis::Vertical, height);
}

// Two buttons side by side (a row) or one above the other (a column, for texts too long to share a line), each
// of the touch target's height.
enum class Arrangement { Row, Column };

Platform::GameObject& AddPair(Platform::GameObject& card, const std::string& name, Arrangement arrangement) {
    Platform::RectTransform& row = UiBuilder::CreateRect(card, name);
    std::shared_ptr<Platform::LinearLayoutGroup> layout;
    if (arrangement == Arrangement::Row)
        layout = row.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    else
        layout = row.Object().AddComponent<Platform::VerticalLayoutGroup>();
    layout->SetSpacing(arrangement == Arrangement::Row ? Grid : 0);
    layout->SetChildForceExpand(Axis::Horizontal, true);
    layout->SetChildForceExpand(Axis::Vertical, true);
    // A column stacks two buttons, so it asks for two touch targets of height; with zero spacing
    // and forced expansion each button gets exactly one. A row asks for one.
    const float height = Vesk::Look::TouchTarget * (arrangement == Arrangement::Row ? 1.0f : 2.0f);
    Size(row.Object(), -1, height);
    // Its buttons ask for no width of their own: the row takes the card's.
    row.Object().GetComponent<Platform::LayoutElement>()->SetFlexibleSize(Axis::Horizontal, 1);
    row.Object().GetComponent<Platform::LayoutElement>()->SetFlexibleSize(Axis::Vertical, 0);
    return row.Object();
}

// A button of the card: a surface (or none, for a link) with a centred label.
Platform::Ref<UI::TouchButton> AddButton(Platform::GameObject& row, const std::string& name, const std::string& key,
                                         ColorId surface, ColorId label, bool filled) {
    Platform::RectTransform& rect = UiBuilder::CreateRect(row, name);
    // An unfilled button never uses its surface colour: the two links pass ItemBack, but nothing
    // is drawn with it.
    if (filled) AddSurface(rect.Object(), surface, Vesk::Look::CornerRadius);
    MakePressable(rect.Object(), Vesk::Look::CornerRadius);
    Platform::RectTransform& text = UiBuilder::CreateStretched(rect.Object(), "Label", {.left = Grid, .right = Grid});
    AddText(text.Object(), key,
            Style(filled ? Vesk::Look::BodyTextSize : Vesk::Look::CaptionTextSize, Platform::FontWeight::SemiBold,
                  Platform::Alignment::MiddleCenter),
            label);
    // Relies on MakePressable above having put the TouchButton on this object.
    return rect.Object().GetComponentShared<UI::TouchButton>();
}

Platform::Text& AddParagraph(Platform::GameObject& card, const std::string& name, const std::string& key, float size,
                             Platform::FontWeight weight) {
    Platform::RectTransform& rect = UiBuilder::CreateRect(card, name);
    Platform::TextStyle style = Style(size, weight, Platform::Alignment::UpperLeft);
    // Text that outgrows its rectangle stays visible instead of being cut, so a longer translation
    // of the question can still be read.
    style.overflow = Platform::TextOverflow::Overflow;
    return AddText(rect.Object(), key, style);
}

} // namespace

Platform::Ref<Vesk::Views::ConsentDialogView> ConsentDialog::Build(Platform::Scene& scene) {
    Platform::IPreferenceStore& store = Platform::Preferences::Store();
    Platform::Canvas& canvas = UiBuilder::CreateCanvas(scene, RootName);
    canvas.SetSortingOrder(SortingOrder);
    Platform::GameObject& root = canvas.Object();
    // The overlay takes every pointer: nothing below answers while the question is open.
    Platform::RectTransform& overlay = UiBuilder::CreateStretched(root, "Overlay");
    AddSurface(overlay.Object(), ColorId::Overlay);
    auto centring = overlay.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    centring->SetPadding({.left = 2 * Grid, .right = 2 * Grid, .top = 2 * Grid, .bottom = 2 * Grid});
    centring->SetChildAlignment(Platform::Alignment::MiddleCenter);

    Platform::RectTransform& cardRect = UiBuilder::CreateRect(overlay.Object(), "Card");
    Platform::GameObject& card = cardRect.Object();
    AddSurface(card, ColorId::ItemBack, Vesk::Look::CornerRadius);
    // With three grid units of padding on either side, the rows get 420 minus six units of width.
    Size(card, CardWidth, -1);
    // Its rows stretch across it, but it takes no more than its width from the window.
    card.GetComponent<Platform::LayoutElement>()->SetFlexibleSize(Axis::Horizontal, 0);
    card.GetComponent<Platform::LayoutElement>()->SetFlexibleSize(Axis::Vertical, 0);
    auto column = card.AddComponent<Platform::VerticalLayoutGroup>();
    column->SetPadding({.left = 3 * Grid, .right = 3 * Grid, .top = 3 * Grid, .bottom = 3 * Grid});
    column->SetSpacing(2 * Grid);

    AddParagraph(card, "Title", "consent.title", Vesk::Look::TitleTextSize, Platform::FontWeight::SemiBold);
    AddParagraph(card, "Body", "consent.body", Vesk::Look::BodyTextSize, Platform::FontWeight::Regular);
    Platform::GameObject& links = AddPair(card, "Links", Arrangement::Column);
    const auto terms = AddButton(links, "Terms", "consent.terms", ColorId::ItemBack, ColorId::Selection, false);
    const auto privacy = AddButton(links, "Privacy", "consent.privacy", ColorId::ItemBack, ColorId::Selection, false);
    Platform::GameObject& answers = AddPair(card, "Answers", Arrangement::Row);
    const auto decline =
        AddButton(answers, "Decline", "consent.decline", ColorId::SecondaryButton, ColorId::Font, true);
    const auto accept =
        AddButton(answers, "Accept", "consent.accept", ColorId::PrimaryButton, ColorId::SelectionFont, true);

    // Parts is filled by position, with accept before decline although Decline is built first.
    // Both have the same type, so swapping them would still compile and would exchange the two
    // answers.
    auto view = root.AddComponent<Vesk::Views::ConsentDialogView>(
        Vesk::Views::ConsentDialogView::Parts{accept, decline, terms, privacy, links.shared_from_this()}, store,
        [](const std::string& url) { Platform::UrlOpener::Open(url); });
    // The dialog starts hidden. The lifecycle sits on an object of its own, outside this root, so
    // hiding the dialog does not switch off the component that has to show it.
    root.SetActive(false);
    scene.CreateObject("Analytics")
        ->AddComponent<Vesk::Analytics::VeskAnalyticsLifecycle>(view, store, SiteHost::Get());
    return view;
}

} // namespace App

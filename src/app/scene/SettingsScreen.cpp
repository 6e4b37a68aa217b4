/*
 * Builds the settings screen as one canvas: a surface over the whole of it, a scrolling column of
 * rows below a fixed header, and the header itself. Build calls the row helpers in the order the
 * rows stand from top to bottom, and each helper appends its row to the column it is given. The
 * behaviour sits in view components attached to the rows' objects; the helpers only create them
 * and connect button clicks and switch changes to them. The site's host is read once during the
 * build, so it must be set beforehand for the link rows to appear.
 */
#include "app/scene/SettingsScreen.h"

#include "analytics/VeskAnalyticsLifecycle.h"
#include "app/scene/ScrollHints.h"
#include "app/scene/SettingsLook.h"
#include "app/scene/SiteHost.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "theme/NightModeToggle.h"
#include "views/home/HomeButtons.h"
#include "views/settings/InvertDragAxisToggle.h"
#include "views/settings/LanguageSettingsView.h"
#include "views/widgets/Icons.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/OpenUrl.h"

namespace App {
namespace {

using ColorId = ColorTheme::ColorId;
using Platform::UiBuilder;
using namespace SettingsLook;
namespace Icons = Vesk::Icons;
using Vesk::Look::Grid;

// Material icons.
// Above home, below dialogs.
constexpr int SortingOrder = 10;

void AddHeader(Platform::GameObject& screen) {
    Platform::RectTransform& header = UiBuilder::CreateAnchored(screen, "Header", {0, 1}, {0, HeaderHeight}, {0, 0});
    // The anchors now span the parent's top edge, so the size delta below counts from the parent's
    // width: 0 means exactly as wide, at any window size, while the height stays HeaderHeight.
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, HeaderHeight});
    AddSurface(header.Object(), ColorId::Background);

    UI::TouchButton& back = AddIconButton(header.Object(), "Back", Icons::Back);
    auto& backRect = *back.Object().GetComponent<Platform::RectTransform>();
    backRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    backRect.SetPivot({0, 0.5f});
    backRect.SetAnchoredPosition({Grid, 0});
    auto navigation = back.Object().AddComponent<Vesk::Views::NavigationBehaviour>();
    // The lambda holds a raw pointer, which is valid only while the component lives; the component
    // is therefore passed to Add along with it. The other rows connect their listeners the same
    // way.
    back.OnClick.Add(navigation, [behaviour = navigation.get()] { behaviour->GoHome(); });

    // The left inset clears the back button: its margin of one Grid, its width of one TouchTarget,
    // and one more Grid as a gap.
    Platform::RectTransform& title = UiBuilder::CreateStretched(
        header.Object(), "Title", {.left = Grid + Vesk::Look::TouchTarget + Grid, .right = 2 * Grid});
    AddText(title.Object(), "settings.title", Style(Vesk::Look::TitleTextSize, Platform::FontWeight::SemiBold));
}

Platform::GameObject& AddColumn(Platform::GameObject& screen) {
    Platform::RectTransform& list = UiBuilder::CreateStretched(screen, "List", {.top = HeaderHeight});
    AddSurface(list.Object(), ColorId::Background);
    Platform::ScrollView& scroll = UiBuilder::AddScrollView(list.Object(), Platform::ScrollAxes::Vertical);
    // A short window, such as a phone held sideways, shows only part of the list.
    ScrollHints::Add(list.Object(), scroll, ColorId::Background);
    // Rows go into the scroll view's content, not into the list, whose rect is the fixed window
    // they move behind.
    Platform::GameObject& column = scroll.Content()->Object();
    auto layout = column.AddComponent<Platform::VerticalLayoutGroup>();
    layout->SetPadding({.left = 2 * Grid, .right = 2 * Grid, .top = Grid, .bottom = 3 * Grid});
    layout->SetSpacing(Grid);
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    // The content grows with its rows, which gives the scroll view its range. With both links
    // there are six rows, the foot and six gaps: 6 * 56 = 336 units, plus 6 Grid of gaps, 5 of
    // foot and 4 of padding.
    column.AddComponent<Platform::ContentSizeFitter>()->SetFit(Platform::Axis::Vertical,
                                                               Platform::FitMode::PreferredSize);
    return column;
}

void AddLanguageRow(Platform::GameObject& column) {
    Platform::GameObject& row = AddRow(column, "Language");
    constexpr float NameWidth = 128;
    // Room for two buttons and the name between them, which gets NameWidth + Grid once both
    // buttons are taken off.
    const float controls = 2 * Vesk::Look::TouchTarget + NameWidth + Grid;
    // The picker ends one Grid before the row's right edge, so an inset of two Grid beyond its
    // width leaves one Grid free between label and picker.
    AddRowLabel(row, "settings.language", controls + 2 * Grid);

    Platform::RectTransform& picker =
        UiBuilder::CreateAnchored(row, "Picker", {1, 0.5f}, {controls, Vesk::Look::TouchTarget}, {-Grid, 0});
    picker.SetPivot({1, 0.5f});
    UI::TouchButton& previous = AddIconButton(picker.Object(), "Previous", Icons::Previous);
    UI::TouchButton& next = AddIconButton(picker.Object(), "Next", Icons::Next);
    // One x serves as both anchor and pivot: 0 puts the button's left edge on the picker's left
    // edge, 1 its right edge on the right one, so neither sticks out.
    auto place = [](UI::TouchButton& button, float x) {
        auto& rect = *button.Object().GetComponent<Platform::RectTransform>();
        rect.SetAnchors({x, 0.5f}, {x, 0.5f});
        rect.SetPivot({x, 0.5f});
        rect.SetAnchoredPosition({0, 0});
    };
    place(previous, 0);
    place(next, 1);
    Platform::RectTransform& name = UiBuilder::CreateStretched(
        picker.Object(), "Name", {.left = Vesk::Look::TouchTarget, .right = Vesk::Look::TouchTarget});
    // The language's own name, which the view sets: no key of its own.
    AddText(name.Object(), "",
            Style(Vesk::Look::BodyTextSize, Platform::FontWeight::Medium, Platform::Alignment::MiddleCenter));
    // The view writes into the name's text, so that text has to exist before the view is made.
    auto view = row.AddComponent<LanguageSettingsView>(name.Object().GetComponentShared<Platform::Text>());
    previous.OnClick.Add(view, [raw = view.get()] { raw->LoadPreviousLanguage(); });
    next.OnClick.Add(view, [raw = view.get()] { raw->LoadNextLanguage(); });
}

void AddNightModeRow(Platform::GameObject& column) {
    Platform::Toggle& toggle = AddSwitchRow(column, "Dark theme", "settings.dark_theme");
    auto view = toggle.Object().AddComponent<NightModeToggle>(toggle.Object().GetComponentShared<Platform::Toggle>());
    toggle.onValueChanged.Add(view, [raw = view.get()](bool on) { raw->OnToggle(on); });
}

void AddDragRow(Platform::GameObject& column, const std::string& name, const std::string& key, DragAxis axis) {
    Platform::Toggle& toggle = AddSwitchRow(column, name, key);
    // Both drag rows use the same component class; the axis passed here is what tells them apart.
    auto view = toggle.Object().AddComponent<InvertDragAxisToggle>(
        toggle.Object().GetComponentShared<Platform::Toggle>(), axis);
    toggle.onValueChanged.Add(view, [raw = view.get()](bool on) { raw->OnToggle(on); });
}

void AddLinkRow(Platform::GameObject& column, const std::string& name, const std::string& key, std::string url) {
    Platform::GameObject& row = AddRow(column, name);
    AddRowLabel(row, key, Vesk::Look::TouchTarget + 2 * Grid);
    Platform::RectTransform& icon = UiBuilder::CreateAnchored(
        row, "Icon", {1, 0.5f}, {Vesk::Look::TouchTarget, Vesk::Look::TouchTarget}, {-Grid, 0});
    icon.SetPivot({1, 0.5f});
    AddIcon(icon.Object(), Icons::OpenInNew);
    auto opener = row.AddComponent<OpenUrl>(std::move(url));
    // The whole row is the button; the icon has no listener of its own.
    MakePressable(row, Vesk::Look::CornerRadius).OnClick.Add(opener, [raw = opener.get()] { raw->OpenURL(); });
}

void AddVersion(Platform::GameObject& column, const std::string& version) {
    Platform::RectTransform& foot = UiBuilder::CreateRect(column, "Version");
    auto size = foot.Object().AddComponent<Platform::LayoutElement>();
    size->SetPreferredSize(Platform::Axis::Vertical, 5 * Grid);
    // As wide as a row at its widest, so that the caption starts in line with the rows in the
    // centred column.
    size->SetPreferredSize(Platform::Axis::Horizontal, ColumnWidth);
    Platform::RectTransform& text = UiBuilder::CreateStretched(foot.Object(), "Text", {.left = 2 * Grid});
    AddText(text.Object(), "", Style(Vesk::Look::CaptionTextSize), ColorId::Icon);
    // The version is joined into the format and the translation takes the place of {0}: for
    // version 1.2 the format is "{0} 1.2".
    text.Object().AddComponent<LocalizedText>(
        LocalizedText::Settings{.key = "settings.version", .format = "{0} " + version});
}

} // namespace

Platform::Ref<Platform::GameObject> SettingsScreen::Build(Platform::Scene& scene,
                                                          const Platform::IApplicationInfo& info) {
    Platform::Canvas& canvas = UiBuilder::CreateCanvas(scene, RootName);
    canvas.SetSortingOrder(SortingOrder);
    Platform::GameObject& screen = canvas.Object();
    AddSurface(UiBuilder::CreateStretched(screen, "Background").Object(), ColorId::Background);

    Platform::GameObject& column = AddColumn(screen);
    AddNightModeRow(column);
    AddLanguageRow(column);
    AddDragRow(column, "Invert horizontal drag", "settings.invert_drag_horizontal", DragAxis::X);
    AddDragRow(column, "Invert vertical drag", "settings.invert_drag_vertical", DragAxis::Y);
    const Vesk::Analytics::TermsLinks links = Vesk::Analytics::VeskAnalyticsLifecycle::LinksFor(SiteHost::Get());
    // An empty terms address leaves out both link rows, and the foot then follows the drag rows
    // directly.
    if (!links.termsUrl.empty()) {
        AddLinkRow(column, "Terms", "settings.terms", links.termsUrl);
        AddLinkRow(column, "Privacy", "settings.privacy", links.privacyUrl);
    }
    AddVersion(column, info.Version());
    // Last, so that it is drawn above the list it scrolls over.
    AddHeader(screen);
    screen.SetActive(false);
    // The screen is held here as a plain reference, so the shared handle is taken from the object
    // itself, which must already be owned by a shared pointer.
    return screen.shared_from_this();
}

} // namespace App

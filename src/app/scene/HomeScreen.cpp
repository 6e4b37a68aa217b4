/*
 * Builds the home screen from nested rectangles: a top bar with title and buttons, a bottom bar
 * that opens media, and between them a scrolling grid of cards with a hint in the same area. Build
 * makes the three regions first and attaches the components that drive them last, because those
 * take references to the finished parts. The cards are not made here: CollectionView receives
 * MakeCard as a factory together with the grid to fill. Colours mostly go through Theme, which
 * names a theme colour instead of fixing a value.
 */
#include "app/scene/HomeScreen.h"

#include "app/scene/StatusBar.h"

#include "app/scene/SceneLinks.h"
#include "core/commands/LoadHomeCollectionCommand.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemedGraphic.h"
#include "views/home/CollectionTitleMediator.h"
#include "views/home/CollectionView.h"
#include "views/home/EmptyCollectionHint.h"
#include "views/home/HomeButtons.h"
#include "views/home/MediaItemView.h"
#include "views/widgets/Icons.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/SafeAreaLayout.h"
#include "views/widgets/SpinnerUI.h"
#include "views/widgets/TouchButton.h"
#include "views/widgets/WebImage.h"

namespace App {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::UiBuilder;
using Platform::Vec2;
using ColorId = ColorTheme::ColorId;
namespace Look = Vesk::Look;
namespace Icons = Vesk::Icons;

constexpr float StatusBarHeight = StatusBar::Height;
constexpr float TopBarHeight = 56;
constexpr float BottomBarHeight = 72;
// A card is at least this wide; the grid fits as many columns as the width holds (one at 360 wide).
constexpr float CardMinimumWidth = 320;
// Below the 16:9 picture: the title's line, the description's two lines and the margins around them.
constexpr float CardTextHeight = 88;
// Height of a picture for each unit of width: a card 320 wide has a picture 320 * 9 / 16 = 180
// high.
constexpr float PictureHeightPerWidth = 9.0f / 16;

// Gives the object's graphic a theme colour. Callers add the Image, Icon or Text first and call
// this afterwards.
void Theme(GameObject& object, ColorId colour) {
    object.AddComponent<ColorThemes::ThemedGraphic>(ColorThemes::ThemedGraphic::Settings{colour});
}
// As above, with a factor on the theme colour: {1, 1, 1, 0.72} keeps the hue and leaves 72 percent
// of the opacity.
void Theme(GameObject& object, ColorId colour, Platform::Colour scale) {
    object.AddComponent<ColorThemes::ThemedGraphic>(ColorThemes::ThemedGraphic::Settings{colour, true, scale});
}

// Adds a text that does not catch pointers, so a tap on a label reaches the button behind it. What
// does not fit ends in an ellipsis, and without a wrap argument the text stays on one line. No
// words are set here; a caller adds a component for them or hands the text to a view.
Platform::Text& AddText(GameObject& object, float size, Platform::FontWeight weight, Platform::Alignment alignment,
                        Platform::TextWrap wrap = Platform::TextWrap::NoWrap) {
    auto& text =
        *object.AddComponent<Platform::Text>(Platform::TextStyle{.size = size,
                                                                 .weight = weight,
                                                                 .alignment = alignment,
                                                                 .wrap = wrap,
                                                                 .overflow = Platform::TextOverflow::Ellipsis});
    text.SetRaycastTarget(false);
    return text;
}

// A round icon button of the touch-target size; its press tint shows on a soft disc behind the icon.
Platform::Button& AddIconButton(GameObject& parent, std::string name, char32_t icon, Vec2 anchor, Vec2 position) {
    auto& rect = UiBuilder::CreateAnchored(parent, std::move(name), anchor, Vec2(Look::TouchTarget), position);
    auto& disc = *rect.Object().AddComponent<Platform::Image>();
    // Half the side as corner radius turns the square into a disc.
    disc.SetCornerRadius(Look::TouchTarget / 2);
    Theme(rect.Object(), ColorId::Background);
    auto& button = *rect.Object().AddComponent<Platform::Button>();
    button.SetColours({.highlighted = {0.94f, 0.94f, 0.94f, 1}, .pressed = {0.85f, 0.85f, 0.85f, 1}});
    auto& glyph = UiBuilder::CreateStretched(rect.Object(), "Icon");
    glyph.Object().AddComponent<Platform::Icon>()->SetCodePoint(icon);
    // The disc, not the glyph, is the surface that takes the press.
    glyph.Object().GetComponent<Platform::Icon>()->SetRaycastTarget(false);
    Theme(glyph.Object(), ColorId::Icon);
    return button;
}

void BuildTopBar(GameObject& bar) {
    // The title stops 14 grid units short of the right edge, where the two buttons stand; a longer
    // title is shortened with an ellipsis.
    auto& title = UiBuilder::CreateStretched(bar, "Title", {Look::Grid * 2, Look::Grid * 14, 0, 0});
    AddText(title.Object(), Look::TitleTextSize, Platform::FontWeight::SemiBold, Platform::Alignment::MiddleLeft);
    Theme(title.Object(), ColorId::Font);
    title.Object().AddComponent<Vesk::Views::CollectionTitleMediator>();

    auto& reload = AddIconButton(bar, "Reload", Icons::Refresh, {1, 0.5f}, {-Look::Grid * 7, 0});
    // The touch button delivers the click a moment late, so that the press is seen before the grid reloads.
    reload.Object().AddComponent<UI::TouchButton>();
    // No handler is added to Reload's onClick here, unlike Settings below; its click is left to
    // the components on its object.
    reload.Object().AddComponent<Vesk::Views::ReloadButtonMediator>();
    auto& settings = AddIconButton(bar, "Settings", Icons::Settings, {1, 0.5f}, {-Look::Grid, 0});
    auto settingsBehaviour = settings.Object().AddComponent<Vesk::Views::AppSettingsButtonBehaviour>();
    // The lambda captures a plain pointer and so does not prolong the behaviour's life. Behaviour
    // and button share one object, and the behaviour itself is passed to Add beside the lambda.
    settings.onClick.Add(settingsBehaviour, [behaviour = settingsBehaviour.get()] { behaviour->Click(); });
}

// A wide button of the bottom bar: an icon and a word, centred together.
Platform::Button& AddBarButton(GameObject& parent, std::string name, char32_t iconCode, const std::string& labelKey,
                               Vec2 anchorMin, Vec2 anchorMax) {
    auto& rect = UiBuilder::CreateRect(parent, std::move(name));
    // The anchors choose the button's share of the bar and the offsets shrink it. Gallery takes 0
    // to 0.5 and Files 0.5 to 1, so on a bar 360 wide each is 180 minus two grid units, with two
    // units between them and one at the outer edges.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({Look::Grid, Look::Grid * 1.5f});
    rect.SetOffsetMax({-Look::Grid, -Look::Grid * 1.5f});
    auto& back = *rect.Object().AddComponent<Platform::Image>();
    back.SetCornerRadius(Look::CornerRadius);
    Theme(rect.Object(), ColorId::SecondaryButton);
    auto& button = *rect.Object().AddComponent<Platform::Button>();
    button.SetColours({.highlighted = {0.95f, 0.95f, 0.95f, 1}, .pressed = {0.85f, 0.85f, 0.85f, 1}});

    // The icon and the word are centred together, whatever the word's length in the language.
    auto& row = UiBuilder::CreateStretched(rect.Object(), "Label", {Look::Grid, Look::Grid, 0, 0});
    auto layout = row.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    layout->SetSpacing(Look::Grid);
    // The group sizes the icon and the word to what they ask for and, with expansion off below,
    // hands out no spare width. Expanding them would push the two apart instead of keeping them
    // together in the middle.
    layout->SetControlChildSize(Platform::Axis::Horizontal, true);
    layout->SetControlChildSize(Platform::Axis::Vertical, true);
    layout->SetChildForceExpand(Platform::Axis::Horizontal, false);
    layout->SetChildForceExpand(Platform::Axis::Vertical, false);
    auto& glyph = UiBuilder::CreateRect(row.Object(), "Icon");
    auto& icon = *glyph.Object().AddComponent<Platform::Icon>();
    icon.SetCodePoint(iconCode);
    icon.SetRaycastTarget(false);
    auto size = glyph.Object().AddComponent<Platform::LayoutElement>();
    size->SetPreferredSize(Platform::Axis::Horizontal, Look::IconSize);
    size->SetPreferredSize(Platform::Axis::Vertical, Look::IconSize);
    Theme(glyph.Object(), ColorId::Icon);
    auto& word = UiBuilder::CreateRect(row.Object(), "Word");
    AddText(word.Object(), Look::BodyTextSize, Platform::FontWeight::Medium, Platform::Alignment::MiddleLeft);
    word.Object().AddComponent<LocalizedText>(LocalizedText::Settings{.key = labelKey});
    Theme(word.Object(), ColorId::Font);
    return button;
}

void BuildBottomBar(GameObject& bar) {
    auto& back = *bar.AddComponent<Platform::Image>();
    // The bar takes pointers itself, so a tap in the gap between the buttons ends here.
    back.SetRaycastTarget(true);
    Theme(bar, ColorId::Background);
    // One mediator serves both buttons; they differ in the method they call.
    auto picker = bar.AddComponent<MediaPickerButtonMediator>();
    AddBarButton(bar, "Gallery", Icons::PhotoLibrary, "home.gallery", {0, 0}, {0.5f, 1})
        .onClick.Add(picker, [mediator = picker.get()] { mediator->LoadFromGallery(); });
    AddBarButton(bar, "Files", Icons::FolderOpen, "home.files", {0.5f, 0}, {1, 1})
        .onClick.Add(picker, [mediator = picker.get()] { mediator->LoadFile(); });
}

// One card: the picture in a 16:9 frame with a turning mark until it is there and the duration in its corner,
// then the title and the description.
Platform::Ref<MediaItemView> MakeCard(GameObject& grid) {
    // The card's own Image is the pointer surface. The graphics inside have their raycast target
    // off, so a tap on the picture, badge or text counts as a tap on the card; a new child graphic
    // needs the same.
    auto& card = UiBuilder::CreateRect(grid, "Card");
    GameObject& object = card.Object();
    object.AddComponent<Platform::Image>()->SetCornerRadius(Look::CornerRadius);
    Theme(object, ColorId::ItemBack);
    auto& button = *object.AddComponent<Platform::Button>();
    // Darker than the page when hovered, so that the card stays a card and does not fade into it.
    button.SetColours({.highlighted = {0.93f, 0.93f, 0.93f, 1}, .pressed = {0.86f, 0.86f, 0.86f, 1}});

    auto& frame = UiBuilder::CreateAnchored(object, "Picture", {0.5f, 1}, Vec2(0), {0, 0});
    // Replaces the point anchor given at creation with the card's whole top edge. The size of zero
    // then means no difference from the card's width, and the fitter derives the height from it:
    // 320 wide gives 180. The pivot at the top makes the frame grow downwards.
    frame.SetAnchors({0, 1}, {1, 1});
    frame.SetPivot({0.5f, 1});
    auto fitter = frame.Object().AddComponent<Platform::AspectRatioFitter>();
    fitter->SetMode(Platform::AspectMode::WidthControlsHeight);
    fitter->SetRatio(16.0f / 9);
    auto& placeholder = *frame.Object().AddComponent<Platform::Image>();
    placeholder.SetCornerRadius(Look::CornerRadius);
    placeholder.SetRaycastTarget(false);
    Theme(frame.Object(), ColorId::Hover);

    auto& loading = UiBuilder::CreateAnchored(frame.Object(), "Loading", {0.5f, 0.5f}, Vec2(Look::IconSize));
    auto& mark = *loading.Object().AddComponent<Platform::Icon>();
    mark.SetCodePoint(Icons::Loading);
    mark.SetRaycastTarget(false);
    Theme(loading.Object(), ColorId::Disabled);
    loading.Object().AddComponent<SpinnerUI>();

    auto& thumbPanel = UiBuilder::CreateStretched(frame.Object(), "Thumbnail");
    auto& picture = UiBuilder::CreateStretched(thumbPanel.Object(), "Image");
    auto& image = *picture.Object().AddComponent<Platform::Image>();
    image.SetCornerRadius(Look::CornerRadius);
    image.SetRaycastTarget(false);
    // Disabled until there is a picture, since an Image without one would paint a plain rectangle
    // over the placeholder and the turning mark.
    image.SetEnabled(false);
    auto pictureFitter = picture.Object().AddComponent<Platform::AspectRatioFitter>();
    // Fits the whole picture inside the frame without cropping: at a ratio of 4:3, a 320 by 180
    // frame would show it 240 by 180. The 16:9 below is the starting ratio; the WebImage gets the
    // fitter along with the image.
    pictureFitter->SetMode(Platform::AspectMode::FitInParent);
    pictureFitter->SetRatio(16.0f / 9);
    auto webImage = picture.Object().AddComponent<WebImage>(WebImage::Parts{RefTo(image), pictureFitter});

    auto& badge = UiBuilder::CreateAnchored(frame.Object(), "Duration", {1, 0}, {Look::Grid * 8, Look::Grid * 3},
                                            {-Look::Grid, Look::Grid});
    // With anchor and pivot both at the bottom right corner, the offset leaves a margin of one
    // grid unit to the right and below.
    badge.SetPivot({1, 0});
    auto& badgeBack = *badge.Object().AddComponent<Platform::Image>();
    badgeBack.SetCornerRadius(Look::Grid * 0.75f);
    // Badge and time have fixed colours instead of theme ones: they lie over pictures, whose
    // brightness does not follow the theme.
    badgeBack.SetColour({0, 0, 0, 0.72f});
    badgeBack.SetRaycastTarget(false);
    auto& durationText = AddText(UiBuilder::CreateStretched(badge.Object(), "Time").Object(), Look::CaptionTextSize,
                                 Platform::FontWeight::Medium, Platform::Alignment::MiddleCenter);
    durationText.SetColour(Look::PlayerText);

    auto& title = UiBuilder::CreateRect(object, "Title");
    title.SetAnchors({0, 0}, {1, 0});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({-Look::Grid * 4, Look::Grid * 3});
    // Title and description hang from their top edges, measured up from the card's bottom. The
    // title starts at 88 minus 1.5 grid units and is 3 high, so it ends at 88 minus 4.5, exactly
    // where the description starts. Change one of these numbers and the other text has to move
    // too. The width leaves two units free on each side.
    title.SetAnchoredPosition({0, CardTextHeight - Look::Grid * 1.5f});
    auto& titleText =
        AddText(title.Object(), Look::BodyTextSize, Platform::FontWeight::SemiBold, Platform::Alignment::MiddleLeft);
    Theme(title.Object(), ColorId::Font);

    auto& description = UiBuilder::CreateRect(object, "Description");
    description.SetAnchors({0, 0}, {1, 0});
    description.SetPivot({0.5f, 1});
    description.SetSizeDelta({-Look::Grid * 4, Look::Grid * 5});
    description.SetAnchoredPosition({0, CardTextHeight - Look::Grid * 4.5f});
    auto& descriptionText = AddText(description.Object(), Look::CaptionTextSize, Platform::FontWeight::Regular,
                                    Platform::Alignment::UpperLeft, Platform::TextWrap::Wrap);
    // The description is secondary: the text colour, a little lighter, still well above 4.5:1 in both themes.
    Theme(description.Object(), ColorId::Font, {1, 1, 1, 0.72f});

    auto view = object.AddComponent<MediaItemView>(MediaItemView::Parts{
        .loadingPanel = RefTo(loading.Object()),
        .thumbPanel = RefTo(thumbPanel.Object()),
        .timePanel = RefTo(badge.Object()),
        .titleText = RefTo(titleText),
        .descriptionText = RefTo(descriptionText),
        .durationText = RefTo(durationText),
        .thumbImage = webImage,
    });
    // Inside the lambda, card is the view, not the rectangle of that name above.
    button.onClick.Add(view, [card = view.get()] { card->OnClick(); });
    return view;
}

// Returns the scrolled content that holds the cards, not the scroll view around it; Build gets the
// latter through Parent.
GameObject& BuildGrid(GameObject& middle) {
    auto& scroll = UiBuilder::CreateStretched(middle, "Collection");
    auto& view = UiBuilder::AddScrollView(scroll.Object(), Platform::ScrollAxes::Vertical);
    GameObject& content = view.Content()->Object();
    auto grid = content.AddComponent<Platform::GridLayoutGroup>();
    grid->SetPadding({Look::Grid * 2, Look::Grid * 2, Look::Grid, Look::Grid * 2});
    grid->SetSpacing(Vec2(Look::Grid * 2));
    // The smallest cell is 320 by 320 * 9 / 16 + 88 = 268.
    grid->SetCellSize({CardMinimumWidth, CardMinimumWidth * PictureHeightPerWidth + CardTextHeight});
    // The picture's ratio goes along because its height follows the width: a column stretched by
    // 16 needs 9 more of height, or the picture would eat into the 88 kept for the text.
    grid->SetCellFit(Platform::GridCellFit::StretchColumns, PictureHeightPerWidth);
    // Makes the content as tall as its rows, which gives the scroll view its range.
    content.AddComponent<Platform::ContentSizeFitter>()->SetFit(Platform::Axis::Vertical,
                                                                Platform::FitMode::PreferredSize);
    return content;
}

GameObject& BuildHint(GameObject& middle) {
    auto& hint = UiBuilder::CreateStretched(middle, "Hint", {Look::Grid * 4, Look::Grid * 4, 0, 0});
    // Icon and words meet without overlapping: the icon is 6 units high and centred 5 above the
    // middle, so it reaches down to 2 above; the words are 8 high and centred 2 below, so they
    // reach up to the same height.
    auto& glyph =
        UiBuilder::CreateAnchored(hint.Object(), "Icon", {0.5f, 0.5f}, Vec2(Look::Grid * 6), {0, Look::Grid * 5});
    auto& icon = *glyph.Object().AddComponent<Platform::Icon>();
    icon.SetCodePoint(Icons::FolderOpen);
    icon.SetFontSize(Look::Grid * 6);
    icon.SetRaycastTarget(false);
    Theme(glyph.Object(), ColorId::Icon);
    auto& words =
        UiBuilder::CreateAnchored(hint.Object(), "Text", {0.5f, 0.5f}, {0, Look::Grid * 8}, {0, -Look::Grid * 2});
    // Stretches the words across the hint; the width of zero given above now means the full width.
    words.SetAnchors({0, 0.5f}, {1, 0.5f});
    AddText(words.Object(), Look::BodyTextSize, Platform::FontWeight::Regular, Platform::Alignment::UpperCenter,
            Platform::TextWrap::Wrap);
    words.Object().AddComponent<LocalizedText>(LocalizedText::Settings{.key = "home.open_hint"});
    Theme(words.Object(), ColorId::Font, {1, 1, 1, 0.72f});
    return hint.Object();
}

} // namespace

// Creates the screen on its own canvas and returns its root, which also carries the components
// that drive the whole screen.
GameObject& HomeScreen::Build(Platform::Scene& scene) {
    auto& canvas = UiBuilder::CreateCanvas(scene, "Home");
    GameObject& root = canvas.Object();
    root.AddComponent<Platform::Image>()->SetRaycastTarget(false);
    Theme(root, ColorId::Background);

    auto& top = UiBuilder::CreateRect(root, "Top Bar");
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    // The bar includes the status bar's strip, and the title row below is inset by that height.
    // The content's top inset uses the same sum, so the two have to change together.
    top.SetSizeDelta({0, StatusBarHeight + TopBarHeight});
    StatusBar::Build(top.Object());
    auto& titleRow = UiBuilder::CreateStretched(top.Object(), "Title Row", {0, 0, StatusBarHeight, 0});
    BuildTopBar(titleRow.Object());

    auto& bottom = UiBuilder::CreateRect(root, "Bottom Bar");
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    bottom.SetSizeDelta({0, BottomBarHeight});
    BuildBottomBar(bottom.Object());

    auto& middle = UiBuilder::CreateStretched(root, "Content", {0, 0, StatusBarHeight + TopBarHeight, BottomBarHeight});
    GameObject& grid = BuildGrid(middle.Object());
    // This expects the content to be a direct child of the scroll object. With another level
    // between them, the hint would be given the wrong object.
    GameObject& scroll = *grid.Parent();
    GameObject& hint = BuildHint(middle.Object());

    root.AddComponent<Vesk::Views::CollectionView>(&MakeCard, RefTo(grid));
    // The condition is a function, so the home address is looked up when the hint asks and not
    // fixed while the screen is built. It is true when there is a home collection to load.
    root.AddComponent<Vesk::Views::EmptyCollectionHint>(RefTo(hint), RefTo(scroll), [] {
        return !Vesk::Commands::LoadHomeCollectionCommand::HomeCollectionUrl().empty();
    });
    // Comes last because it takes the three finished regions, top, middle and bottom, and they
    // must be handed over in those places.
    root.AddComponent<SafeAreaLayout>(SafeAreaLayout::Parts{RefTo(top), RefTo(middle), RefTo(bottom)});
    return root;
}

} // namespace App

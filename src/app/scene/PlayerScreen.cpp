/*
 * Builds the player's interface as scene objects and wires them together; from then on the
 * attached components do the work. Build makes two canvases: one for the HUD, with its header,
 * compass, footer and sheets, and one above it for the loading overlay and the error popup. The
 * Add helpers hang objects on the parent they are given and hand back references into the scene.
 * Some parts are found again by child name, such as Icon, Label Text or Quality Row, so a renamed
 * object needs its lookup changed too. The compass looks up the main camera and the display once,
 * while Build runs.
 */
#include "app/scene/PlayerScreen.h"

#include "app/scene/SceneLinks.h"
#include "core/events/DisplayEvents.h"
#include "core/events/NavigationEvents.h"
#include "core/events/PlayerEvents.h"
#include "framework/context/ControlBehaviour.h"
#include "localization/LC.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "theme/ColorTheme.h"
#include "theme/PlayerThemeColor.h"
#include "viewing/camera/DisplayHandle.h"
#include "views/home/HomeButtons.h"
#include "views/player/CurrentVideoTitle.h"
#include "views/player/LoadingOverlayControl.h"
#include "views/player/MediaSettingsButtonControl.h"
#include "views/player/MessagePopup.h"
#include "views/player/PlayPauseButton.h"
#include "views/player/PlayerFooterUi.h"
#include "views/player/PlayerPanel.h"
#include "views/player/PlayerPopupControl.h"
#include "views/player/PlayerSettingsMenuControl.h"
#include "views/player/PlayerSpinnerControl.h"
#include "views/player/QualityButtonControl.h"
#include "views/player/QualityMenuButton.h"
#include "views/player/QualityMenuView.h"
#include "views/settings/DisplaySettingsView.h"
#include "views/settings/FramePackingSettingView.h"
#include "views/settings/GyroToggleView.h"
#include "views/settings/StereoSettingsView.h"
#include "views/settings/VolumeMediator.h"
#include "views/settings/VolumeView.h"
#include "views/timeline/PreviewSpritesLoader.h"
#include "views/timeline/SeekPreviewPlacement.h"
#include "views/timeline/Timeline.h"
#include "views/timeline/TimelineScaleUI.h"
#include "views/timeline/TimelineSprite.h"
#include "views/timeline/VideoFrame.h"
#include "views/vr/DirectionRadar.h"
#include "views/vr/DirectionRadarVisibility.h"
#include "views/vr/VrModeButtonBehaviour.h"
#include "views/widgets/Icons.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/PlayerUIHider.h"
#include "views/widgets/SpinnerUI.h"
#include "views/widgets/TouchButton.h"
#include "views/widgets/UiOverlay.h"
#include "views/widgets/UiVisibilityController.h"
#include "views/widgets/VrButtonView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace App {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::UiBuilder;
using Platform::Vec2;
using Vesk::Views::Player::PlayerSettingsMenuControl;
namespace Look = Vesk::Look;
namespace Icons = Vesk::Icons;

// Above the home screen's canvas, and the error popup above everything.
constexpr int PlayerSortingOrder = 10;
constexpr int OverlaySortingOrder = 30;

constexpr float HeaderHeight = 56;
// It has to hold both rows: the controls start one Grid above the bottom and the seek row another
// Grid above them, which makes 2 * TouchTarget + 2 * Grid.
constexpr float FooterHeight = 112;
// Added to a bar's height, so that the shade runs on past the bar: the header's ramp is 56 + 48 =
// 104 units high.
constexpr float GradientReach = 48;
// A full touch target, though the track drawn in it is only 5 units high.
constexpr float SeekRowHeight = Look::TouchTarget;
constexpr float HandleSize = 16;
constexpr Vec2 PreviewSize{160, 90};
// A preferred width, not a fixed one: AddSheet allows a sheet to shrink below it in a narrow
// window, and the error card replaces it with 400.
constexpr float SheetWidth = 560;
constexpr float OptionHeight = 40;
// With OptionHeight this makes a labelled row of 24 + 40 = 64 units; AddOptionRow hangs the label
// from the top and the options from the bottom, so the two meet without overlapping.
constexpr float RowLabelHeight = 24;

constexpr Platform::Colour Transparent{0, 0, 0, 0};
// Channels run from 0 to 1. The float divisor matters, as whole-number division would give 0: 0x1C
// is 28, and 28 / 255.0f is about 0.11.
constexpr Platform::Colour SheetColour{0x1C / 255.0f, 0x1F / 255.0f, 0x26 / 255.0f, 1};
// The quality list stands on the settings sheet, a shade lighter so that it reads as the sheet above.
constexpr Platform::Colour UpperSheetColour{0x26 / 255.0f, 0x2A / 255.0f, 0x33 / 255.0f, 1};
// White at 8 percent lightens whatever lies behind it, so the same value serves on both sheet
// colours.
constexpr Platform::Colour OptionColour{1, 1, 1, 0.08f};
constexpr Platform::Colour ButtonBackdrop{0, 0, 0, 0.35f};

// A black ramp, opaque at the top row and clear at the bottom one; stretched, it makes the soft gradients
// the controls stand on. Its sides are not powers of two, like the icons': a software renderer compiles code of
// its own for textures whose sides are, and the first picture of a video, which brings the gradient up, would
// wait for it.
std::shared_ptr<Platform::Texture> GradientTexture() {
    // A weak reference, so that the gradients share one texture while an image holds it, and it is
    // freed with the last of them. A later call then finds the reference empty and makes the
    // texture anew.
    static std::weak_ptr<Platform::Texture> shared;
    if (auto texture = shared.lock()) return texture;
    constexpr int columns = 3;
    constexpr int rows = 63;
    // Four bytes a pixel, 63 * 3 * 4 = 756 in all, and all zero. The loop writes only the fourth
    // byte, the alpha, so the colour stays black.
    std::vector<std::uint8_t> pixels(std::size_t{rows} * columns * 4, 0);
    for (int row = 0; row < rows; ++row) {
        // Dividing by rows - 1 makes both ends exact: row 0 gives 1 and row 62 gives 0. The middle
        // row, 31, gives 0.5, which squared and scaled is stored as 63 of 255.
        const float fraction = 1 - static_cast<float>(row) / (rows - 1);
        // Eased, so that the ramp has no visible edge where it ends.
        for (int column = 0; column < columns; ++column)
            pixels[(static_cast<std::size_t>(row) * columns + column) * 4 + 3] =
                static_cast<std::uint8_t>(255 * fraction * fraction);
    }
    auto texture = std::make_shared<Platform::Texture>(columns, rows, Platform::TextureFormat::Rgba8);
    texture->Upload(pixels);
    // Only the returned pointer keeps the texture alive, so the caller has to hold on to it.
    shared = texture;
    return texture;
}

// The edge of the screen a gradient is darkest at.
enum class DarkEdge { Top, Bottom };

Platform::Image& AddGradient(GameObject& parent, DarkEdge edge, float height) {
    const bool darkAtTop = edge == DarkEdge::Top;
    RectTransform& rect = UiBuilder::CreateRect(parent, "Gradient");
    rect.SetAnchors({0, darkAtTop ? 1.0f : 0.0f}, {1, darkAtTop ? 1.0f : 0.0f});
    rect.SetPivot({0.5f, darkAtTop ? 1.0f : 0.0f});
    rect.SetSizeDelta({0, height});
    auto image = rect.Object().AddComponent<Platform::Image>();
    image->SetSprite({GradientTexture(), {}});
    // White leaves the ramp's black as it is; the alpha of PlayerGradient sets how dark its
    // darkest row becomes.
    image->SetColour({1, 1, 1, Look::PlayerGradient.w});
    // The ramp is higher than its bar and lies over the picture there, where it would otherwise
    // catch taps meant for the picture.
    image->SetRaycastTarget(false);
    // Flipped for the footer, whose dark edge is the bottom.
    if (!darkAtTop) rect.GetTransform().SetLocalScale({1, -1, 1});
    return *image;
}

// Makes a text that fills its parent, so the caller places it by sizing the parent. It stays on
// one line, ends in an ellipsis when too long, and ignores pointers, so that the button under it
// gets the tap.
Platform::Text& AddText(GameObject& parent, const std::string& name, std::string text, float size,
                        Platform::Alignment alignment, Platform::Colour colour = Look::PlayerText) {
    RectTransform& rect = UiBuilder::CreateStretched(parent, name);
    Platform::TextStyle style;
    style.size = size;
    style.alignment = alignment;
    style.wrap = Platform::TextWrap::NoWrap;
    style.overflow = Platform::TextOverflow::Ellipsis;
    auto label = rect.Object().AddComponent<Platform::Text>(style);
    label->SetText(std::move(text));
    label->SetColour(colour);
    label->SetRaycastTarget(false);
    return *label;
}

// A text that follows the language.
Platform::Text& AddLabel(GameObject& parent, const std::string& name, const std::string& key, float size,
                         Platform::Alignment alignment, Platform::Colour colour = Look::PlayerText) {
    Platform::Text& label = AddText(parent, name, LC::TR(key), size, alignment, colour);
    label.Object().AddComponent<LocalizedText>(LocalizedText::Settings{.key = key});
    return label;
}

// The child is named Icon whatever it shows, and AddFooter and AddCompass look it up by that name
// to hand it to their components. Like the texts, it lets pointers through to the control around
// it.
Platform::Icon& AddIcon(GameObject& parent, char32_t codePoint, Platform::Colour colour = Look::PlayerText) {
    RectTransform& rect = UiBuilder::CreateStretched(parent, "Icon");
    auto icon = rect.Object().AddComponent<Platform::Icon>();
    icon->SetCodePoint(codePoint);
    icon->SetColour(colour);
    icon->SetRaycastTarget(false);
    return *icon;
}

// A round icon button of a touch target's size; `backdrop` shows it over a bright picture.
Platform::Button& AddIconButton(RectTransform& rect, char32_t codePoint, Platform::Colour backdrop = Transparent) {
    // The image is what the pointer hits. Half a touch target as radius makes a circle only if the
    // caller has made the rect a TouchTarget square.
    auto hit = rect.Object().AddComponent<Platform::Image>();
    hit->SetColour(backdrop);
    hit->SetCornerRadius(Look::TouchTarget / 2);
    AddIcon(rect.Object(), codePoint);
    auto button = rect.Object().AddComponent<Platform::Button>();
    // The tint brightens the backdrop while held, so that a press shows even on a clear one.
    button->SetColours({.normal = {1, 1, 1, 1},
                        .highlighted = {1, 1, 1, 1.6f},
                        .pressed = {1, 1, 1, 2.5f},
                        .selected = {1, 1, 1, 1},
                        .disabled = {1, 1, 1, 0.4f}});
    // The exact comparison works because Transparent has a literal 0 for its alpha. Such a button
    // gets white at 0.001 instead, about a quarter of one step in 255, which the eye cannot see.
    if (backdrop.w == 0) hit->SetColour({1, 1, 1, 0.001f});
    return *button;
}

// A button of a row of controls laid out by a horizontal group.
Platform::Button& AddRowButton(GameObject& row, const std::string& name, char32_t codePoint) {
    RectTransform& rect = UiBuilder::CreateRect(row, name);
    // The row's layout group takes the size from this element, so the rect itself is given none.
    auto element = rect.Object().AddComponent<Platform::LayoutElement>();
    element->SetPreferredSize(Platform::Axis::Horizontal, Look::TouchTarget);
    element->SetPreferredSize(Platform::Axis::Vertical, Look::TouchTarget);
    // It grows a little under the mouse or the finger.
    rect.Object().AddComponent<PlayerUIScale>();
    return AddIconButton(rect, codePoint);
}

// Plain pointers to objects that the scene owns, meant for wiring the screen while it is built.
struct Header {
    GameObject* object;
};

// Hangs a bar of fixed height from the top edge, as wide as its parent. The gradient is added
// first, so that the button and the title are drawn over it.
Header AddHeader(GameObject& hud) {
    RectTransform& header = UiBuilder::CreateRect(hud, "Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, HeaderHeight});
    AddGradient(header.Object(), DarkEdge::Top, HeaderHeight + GradientReach);

    RectTransform& back =
        UiBuilder::CreateAnchored(header.Object(), "Back", {0, 0.5f}, Vec2(Look::TouchTarget), {Look::Grid, 0});
    OnClick(AddIconButton(back, Icons::Back), &Vesk::Views::NavigationBehaviour::GoHome);

    // The back button starts one Grid in and is a TouchTarget wide, so this left inset leaves one
    // more Grid between button and title.
    RectTransform& titleArea = UiBuilder::CreateStretched(
        header.Object(), "Title", {.left = Look::TouchTarget + 2 * Look::Grid, .right = 2 * Look::Grid});
    Platform::Text& title =
        AddText(titleArea.Object(), "Title Text", "", Look::TitleTextSize, Platform::Alignment::MiddleLeft);
    title.SetWeight(Platform::FontWeight::SemiBold);
    // The text starts empty; this component holds the link to it and supplies the title of the
    // current medium.
    titleArea.Object().AddComponent<CurrentVideoTitle>()->textTitle = RefTo(title);
    return {&header.Object()};
}

// The played part over a clear track, and a round handle that the finger moves.
Timeline& AddSeekBar(GameObject& row) {
    // Builds the parts from back to front: touch area, track, played part, handle. The Timeline
    // comes last and sits on the touch area, so a drag may start anywhere in the row.
    RectTransform& bar = UiBuilder::CreateStretched(row, "Seek Bar", {.left = 2 * Look::Grid, .right = 2 * Look::Grid});
    // The whole row takes the touch, not only the thin track.
    bar.Object().AddComponent<Platform::Image>()->SetColour({1, 1, 1, 0.001f});

    RectTransform& track = UiBuilder::CreateRect(bar.Object(), "Track");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, 5});
    auto trackImage = track.Object().AddComponent<Platform::Image>();
    trackImage->SetColour(Look::PlayerTrack);
    trackImage->SetCornerRadius(2.5f);
    trackImage->SetRaycastTarget(false);
    RectTransform& played = UiBuilder::CreateStretched(track.Object(), "Played");
    auto playedImage = played.Object().AddComponent<Platform::Image>();
    playedImage->SetColour(Look::Accent);
    playedImage->SetCornerRadius(2.5f);
    playedImage->SetFill(Platform::ImageFill::Horizontal);
    // The played part covers the whole track, and its fill amount decides how much is drawn: 0
    // shows nothing, 0.5 the left half. The timeline receives this image as its fill.
    playedImage->SetFillAmount(0);
    playedImage->SetRaycastTarget(false);

    // As tall as the handle, which the slider stretches to its area's height.
    RectTransform& handleArea = UiBuilder::CreateRect(bar.Object(), "Handle Area");
    handleArea.SetAnchors({0, 0.5f}, {1, 0.5f});
    handleArea.SetSizeDelta({0, HandleSize});
    RectTransform& handle = UiBuilder::CreateRect(handleArea.Object(), "Handle");
    // The height here is relative to the area: 0 means as tall as the area, 16 units. With a width
    // of 16 and a radius of 8 the handle is round.
    handle.SetSizeDelta({HandleSize, 0});
    auto handleImage = handle.Object().AddComponent<Platform::Image>();
    handleImage->SetCornerRadius(HandleSize / 2);
    handleImage->SetRaycastTarget(false);

    auto timeline = bar.Object().AddComponent<Timeline>();
    timeline->SetHandleRect(RefTo(handle));
    timeline->SetTransition(Platform::Transition::None);
    timeline->fill = playedImage;
    auto grow = bar.Object().AddComponent<TimelineScaleUI>();
    // Despite the field's name this is the rect of the track, not the Timeline component, so the
    // growing concerns the thin line and not the touch area.
    grow->timeline = RefTo(track);
    return *timeline;
}

// The picture and the time of the place under the finger, over the seek bar.
VideoFrame& AddSeekPreview(Timeline& timeline) {
    // Builds a box of 160 by 118 units: the picture takes the upper 90, and the lower 28 hold a
    // time chip 24 high, which leaves a gap of 4 between them.
    GameObject& bar = timeline.Object();
    RectTransform& box =
        UiBuilder::CreateAnchored(bar, "Seek Preview", {0, 1}, PreviewSize + Vec2(0, 28), {0, Look::Grid});
    // With the pivot at the bottom centre, a position given to the box is that of the middle of
    // its lower edge, and the box stands above it.
    box.SetPivot({0.5f, 0});
    RectTransform& pictureArea = UiBuilder::CreateStretched(box.Object(), "Picture", {.top = 0, .bottom = 28});
    auto frame = pictureArea.Object().AddComponent<Platform::Image>();
    frame->SetCornerRadius(Look::Grid);
    frame->SetRaycastTarget(false);
    RectTransform& spinner = UiBuilder::CreateStretched(pictureArea.Object(), "Loader");
    AddIcon(spinner.Object(), Icons::Loading, Look::PlayerSecondaryText).Object().AddComponent<SpinnerUI>();
    // On a dark chip, so that the time reads over a bright picture.
    RectTransform& timeArea = UiBuilder::CreateAnchored(box.Object(), "Time", {0.5f, 0}, {64, 24});
    auto chip = timeArea.Object().AddComponent<Platform::Image>();
    chip->SetColour(ButtonBackdrop);
    chip->SetCornerRadius(12);
    chip->SetRaycastTarget(false);
    Platform::Text& time =
        AddText(timeArea.Object(), "Time Text", "", Look::BodyTextSize, Platform::Alignment::MiddleCenter);
    time.SetWeight(Platform::FontWeight::SemiBold);

    // The three components form a chain: the loader provides the sheet of sprites, TimelineSprite
    // works on that sheet, and VideoFrame shows the result with the time and the loading icon.
    auto sheet = box.Object().AddComponent<PreviewSpritesLoader>();
    auto sprites = box.Object().AddComponent<TimelineSprite>();
    sprites->spritesLoader = sheet;
    auto preview = box.Object().AddComponent<VideoFrame>();
    preview->timelineSprite = sprites;
    preview->imagePreview1 = frame;
    preview->timeText = RefTo(time);
    // The area around the icon is linked, not the icon itself, so switching it off takes the icon
    // along.
    preview->loader = RefTo(spinner.Object());
    // The placement lives on the bar, which stays active while the box comes and goes.
    auto placement = bar.AddComponent<SeekPreviewPlacement>();
    placement->timeline = RefTo(timeline);
    placement->preview = RefTo(box);
    // Hidden last, when everything is linked; the preview is wanted only during a seek.
    box.Object().SetActive(false);
    return *preview;
}

// Mute and unmute, its icon showing whether sound is on.
GameObject& AddMuteButton(GameObject& row) {
    // Put together by hand rather than by AddRowButton, because it needs a Toggle where that
    // helper adds a Button. Size, growth and the nearly clear touch area are the same as for its
    // neighbours.
    RectTransform& rect = UiBuilder::CreateRect(row, "Mute");
    rect.Object().AddComponent<PlayerUIScale>();
    auto element = rect.Object().AddComponent<Platform::LayoutElement>();
    element->SetPreferredSize(Platform::Axis::Horizontal, Look::TouchTarget);
    element->SetPreferredSize(Platform::Axis::Vertical, Look::TouchTarget);
    auto hit = rect.Object().AddComponent<Platform::Image>();
    hit->SetColour({1, 1, 1, 0.001f});
    Platform::Icon& glyph = AddIcon(rect.Object(), Vesk::Views::Player::VolumeView::VolumeUpGlyph);
    auto toggle = rect.Object().AddComponent<Platform::Toggle>();
    // The glyph already tells the two states apart, so the toggle needs no tint of its own.
    toggle->SetTransition(Platform::Transition::None);
    // This mediator gets only the toggle and the glyph. The slider in the settings sheet has a
    // second one, made in AddDisplayOptions.
    Vesk::Views::Player::VolumeMediator::AddTo(rect.Object())
        .SetParts({.muteToggle = toggle, .soundGlyph = RefTo(glyph)});
    return rect.Object();
}

// The gyroscope's switch, lit while the picture follows the device's turns.
void AddGyroButton(GameObject& row) {
    RectTransform& rect = UiBuilder::CreateRect(row, "Gyro");
    rect.Object().AddComponent<PlayerUIScale>();
    auto element = rect.Object().AddComponent<Platform::LayoutElement>();
    element->SetPreferredSize(Platform::Axis::Horizontal, Look::TouchTarget);
    element->SetPreferredSize(Platform::Axis::Vertical, Look::TouchTarget);
    auto hit = rect.Object().AddComponent<Platform::Image>();
    hit->SetColour({1, 1, 1, 0.001f});
    // Created before the icon, so that the icon is drawn over it. A radius of 18 on a square of 36
    // makes it a disc.
    RectTransform& selected = UiBuilder::CreateAnchored(rect.Object(), "Selected", {0.5f, 0.5f}, Vec2(36));
    auto mark = selected.Object().AddComponent<Platform::Image>();
    mark->SetColour(Look::Accent);
    mark->SetCornerRadius(18);
    mark->SetRaycastTarget(false);
    AddIcon(rect.Object(), Icons::Gyro);
    auto button =
        rect.Object().AddComponent<UI::TouchButton>(UI::TouchButton::Parts{.selectedObject = RefTo(selected.Object())});
    auto view = rect.Object().AddComponent<Vesk::Views::GyroToggleView>(button);
    // The TouchButton reports the click and the view decides what it means. The callback holds a
    // raw pointer and keeps nothing alive; the view is passed along as its owner.
    button->OnClick.Add(view, [control = view.get()] { control->OnClick(); });
}

struct Footer {
    GameObject* object;
    GameObject* settingsButton;
};

// Builds two rows above the bottom edge, the seek row over the controls, and links the timeline to
// the panel, the preview and the time text as each of them comes into being.
Footer AddFooter(GameObject& hud) {
    RectTransform& footer = UiBuilder::CreateRect(hud, "Footer");
    footer.SetAnchors({0, 0}, {1, 0});
    footer.SetPivot({0.5f, 0});
    footer.SetSizeDelta({0, FooterHeight});
    AddGradient(footer.Object(), DarkEdge::Bottom, FooterHeight + GradientReach);
    // Made before the rows, because the timeline needs it; its own list of controls can be filled
    // only at the end, when they exist.
    auto panel = footer.Object().AddComponent<PlayerPanel>();

    RectTransform& seekRow = UiBuilder::CreateRect(footer.Object(), "Seek Row");
    seekRow.SetAnchors({0, 0}, {1, 0});
    seekRow.SetPivot({0.5f, 0});
    seekRow.SetSizeDelta({0, SeekRowHeight});
    // The controls reach up to Grid + TouchTarget, so this leaves a gap of one Grid between the
    // rows.
    seekRow.SetAnchoredPosition({0, Look::TouchTarget + 2 * Look::Grid});
    Timeline& timeline = AddSeekBar(seekRow.Object());
    timeline.playerPanel = panel;
    timeline.videoFrame = RefTo(AddSeekPreview(timeline));

    RectTransform& controls = UiBuilder::CreateRect(footer.Object(), "Controls");
    controls.SetAnchors({0, 0}, {1, 0});
    controls.SetPivot({0.5f, 0});
    controls.SetSizeDelta({0, Look::TouchTarget});
    controls.SetAnchoredPosition({0, Look::Grid});
    auto row = controls.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    row->SetPadding({.left = Look::Grid, .right = Look::Grid});
    row->SetSpacing(Look::Grid / 2);
    row->SetChildAlignment(Platform::Alignment::MiddleLeft);
    // Without this, spare width would be spread over all the children. It should go to the time
    // text alone, which asks for it below.
    row->SetChildForceExpand(Platform::Axis::Horizontal, false);

    Platform::Button& play = AddRowButton(controls.Object(), "Play Pause", Icons::Play);
    auto playPause = play.Object().AddComponent<PlayPauseButton>();
    // AddRowButton has already made the icon, so it is fetched by name; PlayPauseButton needs it
    // to show the state.
    playPause->icon = play.Object().FindChild("Icon")->GetComponentShared<Platform::Icon>();
    play.onClick.Add(playPause, [button = playPause.get()] { button->OnClick(); });

    RectTransform& timeArea = UiBuilder::CreateRect(controls.Object(), "Time");
    auto timeElement = timeArea.Object().AddComponent<Platform::LayoutElement>();
    // No minimum and the only flexible width in the row: the text takes up what the buttons leave,
    // pushes those after it to the right edge, and is the first to give way in a narrow window.
    timeElement->SetMinSize(Platform::Axis::Horizontal, 0);
    timeElement->SetFlexibleSize(Platform::Axis::Horizontal, 1);
    timeElement->SetPreferredSize(Platform::Axis::Vertical, Look::TouchTarget);
    Platform::Text& time =
        AddText(timeArea.Object(), "Time Text", "", Look::CaptionTextSize, Platform::Alignment::MiddleLeft);
    time.SetFontSize(Look::CaptionTextSize);
    timeline.timeLabel = RefTo(time);

    ShowForVideosOnly(controls.Object(), AddMuteButton(controls.Object()));
    AddGyroButton(controls.Object());
    Platform::Button& settings = AddRowButton(controls.Object(), "Settings", Icons::Settings);
    // Sits on the button itself and turns its click into a request for the settings; the sheets
    // are built later and are not known here.
    auto opener = settings.Object().AddComponent<Vesk::Views::Player::MediaSettingsUiControl>();
    settings.onClick.Add(opener, [control = opener.get()] { control->OnSettingsClick(); });
    Platform::Button& vr = AddRowButton(controls.Object(), "VR", Icons::Vr);
    OnClick(vr, &Vesk::Views::VrModeButtonBehaviour::Click);

    // A photo neither plays nor seeks.
    panel->videoControls = {RefTo(seekRow.Object()), RefTo(play.Object()), RefTo(timeArea.Object())};
    return {&footer.Object(), &settings.Object()};
}

// Places the compass at the right edge, halfway up, one Grid in. It has a dark backdrop because no
// gradient lies behind it there.
GameObject& AddCompass(GameObject& hud) {
    RectTransform& compass =
        UiBuilder::CreateAnchored(hud, "Compass", {1, 0.5f}, Vec2(Look::TouchTarget), {-Look::Grid, 0});
    // The needle points to the front of the medium as the view and the picture turn; a click recenters.
    DirectionRadar& radar = OnClick(AddIconButton(compass, Icons::Compass, ButtonBackdrop), &DirectionRadar::Click);
    radar.directionImage = compass.Object().FindChild("Icon")->GetComponentShared<Platform::Icon>();
    // Camera and display are looked up once, during the build, so they have to be in the scene by
    // then. If one is missing, its link is left unset and is not tried again here. A current scene
    // is required, as it is used without a check.
    if (Platform::Camera* camera = Platform::Camera::Main()) radar.targetCamera = camera->Object().shared_from_this();
    if (auto* display = Platform::Scene::Current()->FindObjectOfType<DisplayHandle>())
        radar.world = display->Object().shared_from_this();
    return compass.Object();
}

// A full-width holder that centres its one child and gives it at most SheetWidth.
GameObject& AddSheetHolder(GameObject& parent, const std::string& name, Platform::Alignment alignment) {
    // The holder fills its parent and has no image of its own, so taps beside the sheet are not
    // caught by it and can reach what lies behind.
    RectTransform& holder = UiBuilder::CreateStretched(parent, name);
    auto layout = holder.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    layout->SetChildAlignment(alignment);
    // With expansion off in both directions the child keeps the size it asks for, and the
    // alignment decides where it stands.
    layout->SetChildForceExpand(Platform::Axis::Horizontal, false);
    layout->SetChildForceExpand(Platform::Axis::Vertical, false);
    return holder.Object();
}

// Makes the card that the rows are added to. The width follows from the layout element: between 0
// and 560 as the holder has room, so a holder 1000 wide gives 560 and one 400 wide gives 400 less
// its padding.
RectTransform& AddSheet(GameObject& holder, const std::string& name) {
    RectTransform& sheet = UiBuilder::CreateRect(holder, name);
    auto element = sheet.Object().AddComponent<Platform::LayoutElement>();
    element->SetMinSize(Platform::Axis::Horizontal, 0);
    element->SetPreferredSize(Platform::Axis::Horizontal, SheetWidth);
    // Its rows stretch, but the sheet keeps to its width on a wide window.
    element->SetFlexibleSize(Platform::Axis::Horizontal, 0);
    auto background = sheet.Object().AddComponent<Platform::Image>();
    background->SetColour(SheetColour);
    background->SetCornerRadius(Look::CornerRadius);
    auto column = sheet.Object().AddComponent<Platform::VerticalLayoutGroup>();
    column->SetPadding({.left = 2 * Look::Grid, .right = 2 * Look::Grid, .top = Look::Grid, .bottom = 3 * Look::Grid});
    column->SetSpacing(Look::Grid);
    column->SetChildForceExpand(Platform::Axis::Vertical, false);
    // The sheet is as tall as its rows.
    column->SetChildForceExpand(Platform::Axis::Horizontal, true);
    return sheet;
}

// Minimum and preferred height are the same, so that a row is not squeezed when the sheet runs
// short of room. The width is left to the sheet's column.
GameObject& AddFixedRow(GameObject& sheet, const std::string& name, float height) {
    RectTransform& row = UiBuilder::CreateRect(sheet, name);
    auto element = row.Object().AddComponent<Platform::LayoutElement>();
    element->SetPreferredSize(Platform::Axis::Vertical, height);
    element->SetMinSize(Platform::Axis::Vertical, height);
    return row.Object();
}

// The sheet's title with a button at its right (close) or its left (back).
enum class TitleButton { CloseAtRight, BackAtLeft };

Platform::Button& AddSheetTitle(GameObject& sheet, const std::string& titleKey, TitleButton kind) {
    const bool buttonAtLeft = kind == TitleButton::BackAtLeft;
    const char32_t codePoint = buttonAtLeft ? Icons::Back : Icons::Close;
    GameObject& row = AddFixedRow(sheet, "Title Row", Look::TouchTarget + Look::Grid);
    // Set aside on the button's side only, so the title starts or ends beside the button and uses
    // the full width on the other side.
    const float buttonSpace = Look::TouchTarget + Look::Grid;
    RectTransform& label = UiBuilder::CreateStretched(
        row, "Title", {.left = buttonAtLeft ? buttonSpace : 0, .right = buttonAtLeft ? 0 : buttonSpace});
    AddLabel(label.Object(), "Title Text", titleKey, Look::TitleTextSize, Platform::Alignment::MiddleLeft)
        .SetWeight(Platform::FontWeight::SemiBold);
    RectTransform& button =
        UiBuilder::CreateAnchored(row, "Close", {buttonAtLeft ? 0.0f : 1.0f, 0.5f}, Vec2(Look::TouchTarget),
                                  {buttonAtLeft ? -Look::Grid : Look::Grid, 0});
    return AddIconButton(button, codePoint);
}

// The look of an option of a labelled row: a rounded button that lights while touched and shows the accent
// when chosen.
struct OptionLook {
    // The parts that AddOption and AddVrOption pass on to their button components; the pointers
    // are not owned.
    RectTransform* rect;
    GameObject* touch;
    GameObject* selected;
};

// `share` is the option's part of its row's width, for rows whose words differ much in length.
OptionLook AddOptionLook(GameObject& parent, const std::string& name, const std::string& key, float share = 1) {
    RectTransform& rect = UiBuilder::CreateRect(parent, name);
    auto element = rect.Object().AddComponent<Platform::LayoutElement>();
    // With no minimum, the options of a row can shrink together and their widths follow their
    // shares, not the length of their words.
    element->SetMinSize(Platform::Axis::Horizontal, 0);
    element->SetFlexibleSize(Platform::Axis::Horizontal, share);
    auto background = rect.Object().AddComponent<Platform::Image>();
    background->SetColour(OptionColour);
    background->SetCornerRadius(Look::Grid);
    // The order of the children is the order of drawing: the chosen mark, then the glow, then the
    // label, which so stays readable over both.
    RectTransform& selected = UiBuilder::CreateStretched(rect.Object(), "Selected");
    auto mark = selected.Object().AddComponent<Platform::Image>();
    mark->SetColour(Look::Accent);
    mark->SetCornerRadius(Look::Grid);
    mark->SetRaycastTarget(false);
    RectTransform& touch = UiBuilder::CreateStretched(rect.Object(), "Touch");
    auto glow = touch.Object().AddComponent<Platform::Image>();
    glow->SetCornerRadius(Look::Grid);
    glow->SetRaycastTarget(false);
    // Gives the glow an opacity of its own, apart from the rest of the option.
    touch.Object().AddComponent<Platform::CanvasGroup>();
    RectTransform& label =
        UiBuilder::CreateStretched(rect.Object(), "Label", {.left = Look::Grid / 2, .right = Look::Grid / 2});
    // A long word in a narrow option takes two lines rather than losing its end.
    Platform::Text& text =
        key.empty()
            ? AddText(label.Object(), "Label Text", "", Look::BodyTextSize, Platform::Alignment::MiddleCenter)
            : AddLabel(label.Object(), "Label Text", key, Look::CaptionTextSize, Platform::Alignment::MiddleCenter);
    if (!key.empty()) text.SetWrap(Platform::TextWrap::Wrap);
    return {&rect, &touch.Object(), &selected.Object()};
}

// The component is added after the look, because it takes the glow and the mark as constructor
// arguments. It is returned as a shared pointer, so that views can keep it in their options.
std::shared_ptr<UI::TouchButton> AddOption(GameObject& parent, const std::string& name, const std::string& key,
                                           float share = 1) {
    OptionLook look = AddOptionLook(parent, name, key, share);
    return look.rect->Object().AddComponent<UI::TouchButton>(
        UI::TouchButton::Parts{.touchObject = RefTo(*look.touch), .selectedObject = RefTo(*look.selected)});
}

// Looks the same as AddOption, but carries the button type that StereoSettingsView takes.
std::shared_ptr<UI::VrButtonView> AddVrOption(GameObject& parent, const std::string& name, const std::string& key) {
    OptionLook look = AddOptionLook(parent, name, key);
    return look.rect->Object().AddComponent<UI::VrButtonView>(UI::VrButtonView::VrParts{
        .parts = {.touchObject = RefTo(*look.touch), .selectedObject = RefTo(*look.selected)}});
}

// A row with its label above a line of options.
GameObject& AddOptionRow(GameObject& sheet, const std::string& name, const std::string& labelKey) {
    GameObject& row = AddFixedRow(sheet, name, RowLabelHeight + OptionHeight);
    RectTransform& title = UiBuilder::CreateRect(row, "Label");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({0, RowLabelHeight});
    AddLabel(title.Object(), "Label Text", labelKey, Look::CaptionTextSize, Platform::Alignment::MiddleLeft,
             Look::PlayerSecondaryText);
    RectTransform& options = UiBuilder::CreateRect(row, "Options");
    options.SetAnchors({0, 0}, {1, 0});
    options.SetPivot({0.5f, 0});
    options.SetSizeDelta({0, OptionHeight});
    auto line = options.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    line->SetSpacing(Look::Grid);
    line->SetChildForceExpand(Platform::Axis::Horizontal, true);
    line->SetChildForceExpand(Platform::Axis::Vertical, true);
    // Returns the line for the options, not the row around it. A caller that wants the whole row,
    // with its label, has to take the parent, as the volume row does.
    return options.Object();
}

// The row that names the current quality and opens the list.
void AddQualityRow(GameObject& sheet) {
    // The name matters: AddSheets finds this row by it to link it to QualityButtonControl.
    GameObject& row = AddFixedRow(sheet, "Quality Row", Look::TouchTarget + Look::Grid);
    row.AddComponent<Platform::Image>()->SetColour(OptionColour);
    row.GetComponent<Platform::Image>()->SetCornerRadius(Look::Grid);
    RectTransform& label = UiBuilder::CreateStretched(row, "Label", {.left = 2 * Look::Grid, .right = 2 * Look::Grid});
    AddLabel(label.Object(), "Label Text", "player.quality", Look::BodyTextSize, Platform::Alignment::MiddleLeft);
    // Starts 120 units in to clear the label, and ends five Grids before the edge to leave room
    // for the chevron.
    RectTransform& value = UiBuilder::CreateStretched(row, "Value", {.left = 120, .right = 5 * Look::Grid});
    Platform::Text& quality = AddText(value.Object(), "Value Text", "", Look::BodyTextSize,
                                      Platform::Alignment::MiddleRight, Look::PlayerSecondaryText);
    RectTransform& chevron =
        UiBuilder::CreateAnchored(row, "Chevron", {1, 0.5f}, Vec2(Look::IconSize), {-Look::Grid, 0});
    AddIcon(chevron.Object(), Icons::Chevron, Look::PlayerSecondaryText);

    // The whole row is the button. The menu component on the same row receives the click, the text
    // for the current quality and the chevron as its icon.
    auto button = row.AddComponent<Platform::Button>();
    auto menuButton = row.AddComponent<Vesk::Views::Player::QualityMenuButton>();
    menuButton->qualityText = RefTo(quality);
    menuButton->icon = RefTo(chevron.Object());
    button->onClick.Add(menuButton, [control = menuButton.get()] { control->OnClick(); });
}

// The rows of how the medium is shown: display type, stereo on or off, frame packing, and the volume.
void AddDisplayOptions(GameObject& sheet) {
    GameObject& display = AddOptionRow(sheet, "Display Row", "player.display");
    sheet.AddComponent<Vesk::Views::DisplaySettingsView>(
        Vesk::Views::DisplaySettingsView::Options{.flat = AddOption(display, "Flat", "display.flat", 1.3f),
                                                  .curved = AddOption(display, "Curved", "display.curved", 1.5f),
                                                  .vr180 = AddOption(display, "180", "display.vr180", 0.8f),
                                                  .vr360 = AddOption(display, "360", "display.vr360", 0.8f)});

    GameObject& stereo = AddOptionRow(sheet, "Stereo Row", "player.stereo");
    // Another braced list, so Mono is created first and stands first in the vector too; the view
    // gets the options without names and has only their order and their own data to go by.
    std::vector<Platform::Ref<UI::VrButtonView>> stereoOptions{AddVrOption(stereo, "Mono", "stereo.mono"),
                                                               AddVrOption(stereo, "Stereo", "stereo.stereo")};
    sheet.AddComponent<Vesk::Views::StereoSettingsView>(std::move(stereoOptions));

    GameObject& packing = AddOptionRow(sheet, "Packing Row", "player.frame_packing");
    sheet.AddComponent<FramePackingSettingView>(
        FramePackingSettingView::Options{.none = AddOption(packing, "None", "packing.none", 0.8f),
                                         .leftRight = AddOption(packing, "Side By Side", "packing.side_by_side", 1.2f),
                                         .topBottom = AddOption(packing, "Top Bottom", "packing.top_bottom", 1.3f)});

    GameObject& volume = AddOptionRow(sheet, "Volume Row", "player.volume");
    RectTransform& track = UiBuilder::CreateRect(volume, "Volume Slider");
    // The slider is the only child of the line and takes all of its width. The nearly clear image
    // below makes the full 40 units of height respond to touch.
    track.Object().AddComponent<Platform::LayoutElement>()->SetFlexibleSize(Platform::Axis::Horizontal, 1);
    track.Object().AddComponent<Platform::Image>()->SetColour({1, 1, 1, 0.001f});
    Platform::Slider& slider = UiBuilder::AddSlider(track.Object(), HandleSize);
    slider.SetTransition(Platform::Transition::None);
    // UiBuilder has made these children, and they are fetched by its names for them, without a
    // check. They are then shaped like the seek bar: a thin track, here 4 units high, and a round
    // handle of 16.
    RectTransform* fillArea = track.Object().FindChild("Fill Area")->GetComponent<RectTransform>();
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    fillArea->SetSizeDelta({0, 4});
    // The area itself becomes the visible track, and the fill inside it shows the level in the
    // accent colour.
    fillArea->Object().AddComponent<Platform::Image>()->SetColour(Look::PlayerTrack);
    slider.FillRect()->Object().GetComponent<Platform::Image>()->SetColour(Look::Accent);
    RectTransform* handleArea = track.Object().FindChild("Handle Area")->GetComponent<RectTransform>();
    handleArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    handleArea->SetSizeDelta({0, HandleSize});
    RectTransform* handle = slider.HandleRect();
    handle->Object().GetComponent<Platform::Image>()->SetCornerRadius(HandleSize / 2);
    Vesk::Views::Player::VolumeMediator::AddTo(volume).SetParts({.slider = RefTo(slider)});
    // The parent is the whole row, so the label goes away together with the slider.
    ShowForVideosOnly(sheet, *volume.Parent());
}

// A row of the quality list, made anew for each source.
std::shared_ptr<Vesk::Views::QualityListItemView> AddQualityItem(GameObject& list) {
    // The empty key gives a plain text; the item view receives it below and fills in the name of
    // the quality.
    auto button = AddOption(list, "Quality Item", "");
    GameObject& row = button->Object();
    auto element = row.GetComponent<Platform::LayoutElement>();
    // The list puts half a Grid between its rows, so a row and its gap together make RowHeight,
    // the constant the list view owns. Changing the spacing in AddSheets means changing this too.
    element->SetPreferredSize(Platform::Axis::Vertical, Vesk::Views::QualityMenuView::RowHeight - Look::Grid / 2);
    auto item = row.AddComponent<Vesk::Views::QualityListItemView>();
    // Relies on the child names given in AddOptionLook; both lookups are used without a check.
    item->titleText = row.FindChild("Label")->FindChild("Label Text")->GetComponentShared<Platform::Text>();
    item->button = button;
    button->OnClick.Add(item, [view = item.get()] { view->OnClick(); });
    return item;
}

// What AddHud links to the menu control and then switches off; the scene owns the objects.
struct Sheets {
    GameObject* shield;
    GameObject* settings;
    GameObject* quality;
};

// Builds the shield first, then the settings, then the quality list, so that each lies over the
// one before. The menu control has to exist already, because the closing buttons call it.
Sheets AddSheets(GameObject& hud, PlayerSettingsMenuControl& menu, SignalEmitter& emitter) {
    RectTransform& shield = UiBuilder::CreateStretched(hud, "Screen Shield");
    // Clear, so that the picture is never dimmed; it only takes the taps that close the sheets.
    shield.Object().AddComponent<Platform::Image>()->SetColour({0, 0, 0, 0.001f});
    auto close = shield.Object().AddComponent<Platform::Button>();
    close->SetTransition(Platform::Transition::None);
    // The callback refers to the menu without owning it, and the weak pointer names the menu as
    // the callback's owner. Both closing buttons are wired this way.
    close->onClick.Add(menu.weak_from_this(), [&menu] { menu.OnCloseClick(); });

    const Platform::Padding margin{.left = Look::Grid, .right = Look::Grid, .top = Look::Grid, .bottom = Look::Grid};
    GameObject& settingsHolder = AddSheetHolder(hud, "Settings Popup", Platform::Alignment::LowerCenter);
    // Keeps the sheet one Grid away from the window's edges.
    settingsHolder.GetComponent<Platform::HorizontalLayoutGroup>()->SetPadding(margin);
    settingsHolder.AddComponent<Vesk::Views::Player::PlayerSettingsWindow>();
    RectTransform& settings = AddSheet(settingsHolder, "Settings Sheet");
    AddSheetTitle(settings.Object(), "settings.title", TitleButton::CloseAtRight)
        .onClick.Add(menu.weak_from_this(), [&menu] { menu.OnCloseClick(); });
    AddQualityRow(settings.Object());
    // Sits on the sheet and not on the row it is given, so that switching the row off would not
    // switch off this component.
    auto qualityButton = settings.Object().AddComponent<Vesk::Views::Player::QualityButtonControl>();
    qualityButton->qualityButton = RefTo(*settings.Object().FindChild("Quality Row"));
    AddDisplayOptions(settings.Object());

    GameObject& qualityHolder = AddSheetHolder(hud, "Quality Popup", Platform::Alignment::LowerCenter);
    qualityHolder.GetComponent<Platform::HorizontalLayoutGroup>()->SetPadding(margin);
    RectTransform& quality = AddSheet(qualityHolder, "Quality Sheet");
    // AddSheet has painted the sheet in SheetColour, which is replaced here.
    quality.Object().GetComponent<Platform::Image>()->SetColour(UpperSheetColour);
    // Going back sends the toggle event through the emitter instead of calling the menu, and so
    // leaves the settings sheet below alone, unlike the close button.
    OnClick<Vesk::Events::ToggleQualityMenu>(AddSheetTitle(quality.Object(), "player.quality", TitleButton::BackAtLeft),
                                             emitter);
    RectTransform& list = UiBuilder::CreateRect(quality.Object(), "Quality List");
    auto listElement = list.Object().AddComponent<Platform::LayoutElement>();
    auto rows = list.Object().AddComponent<Platform::VerticalLayoutGroup>();
    // Half above and half below make one ListPadding. Three rows thus take 3 * RowHeight +
    // ListPadding, less the half Grid of the gap that the last row does not have.
    rows->SetPadding({.top = Vesk::Views::QualityMenuView::ListPadding / 2,
                      .bottom = Vesk::Views::QualityMenuView::ListPadding / 2});
    rows->SetSpacing(Look::Grid / 2);
    rows->SetChildForceExpand(Platform::Axis::Vertical, false);
    auto view = list.Object().AddComponent<Vesk::Views::QualityMenuView>();
    // The view is given a way to make rows rather than the rows themselves, as their number is
    // known only when a source is there. The lambda captures nothing, so it can be called at any
    // later time.
    view->itemTemplate = [](GameObject& parent) { return AddQualityItem(parent); };
    view->listRoot = RefTo(list.Object());
    // Lets the view set the height of the list in the layout, while listRoot is where the new rows
    // go.
    view->layoutElement = listElement;
    return {&shield.Object(), &settingsHolder, &qualityHolder};
}

// Draws a dark disc, with a radius of half its side, and an icon on it. Only the icon carries
// SpinnerUI, and the disc lets taps through.
GameObject& AddSpinner(GameObject& parent, const std::string& name) {
    RectTransform& spinner = UiBuilder::CreateAnchored(parent, name, {0.5f, 0.5f}, Vec2(2 * Look::TouchTarget));
    spinner.Object().AddComponent<Platform::Image>()->SetColour(ButtonBackdrop);
    spinner.Object().GetComponent<Platform::Image>()->SetCornerRadius(Look::TouchTarget);
    spinner.Object().GetComponent<Platform::Image>()->SetRaycastTarget(false);
    Platform::Icon& mark = AddIcon(spinner.Object(), Icons::Loading);
    mark.SetFontSize(2 * Look::IconSize);
    mark.Object().AddComponent<SpinnerUI>();
    return spinner.Object();
}

// Builds the HUD in drawing order: spinner, controls, sheets. The sheets hang on the root and not
// under Controls, so they do not fade with the canvas group. Components that must keep running
// while their parts are hidden sit on the root as well.
GameObject& AddHud(GameObject& canvas) {
    RectTransform& hud = UiBuilder::CreateStretched(canvas, "Player HUD");
    GameObject& root = hud.Object();
    auto emitter = root.AddComponent<SignalEmitter>();
    root.AddComponent<PlayerSpinnerControl>()->targetObject = RefTo(AddSpinner(root, "Spinner"));
    // The controls fade together; a tap on the picture brings them back.
    RectTransform& controls = UiBuilder::CreateStretched(root, "Controls");
    auto fading = controls.Object().AddComponent<Platform::CanvasGroup>();
    auto overlay = controls.Object().AddComponent<Talvo::Library::UiOverlay>(fading);
    // The header and the compass give way to the settings together.
    RectTransform& top = UiBuilder::CreateStretched(controls.Object(), "Top");
    Header header = AddHeader(top.Object());
    // On the screen's root, which hears the display type also while the settings hide the compass's bar.
    root.AddComponent<Vesk::App::View::Vr::DirectionRadarVisibility>()->radarObject = RefTo(AddCompass(top.Object()));
    // From here on the header stands for the whole Top object, so that PlayerFooterUi hides the
    // compass along with the bar.
    header.object = &top.Object();
    Footer footer = AddFooter(controls.Object());

    // Created before the sheets, whose buttons call it, and linked to them afterwards.
    auto menu = root.AddComponent<PlayerSettingsMenuControl>();
    Sheets sheets = AddSheets(root, *menu, *emitter);
    menu->screenShield = RefTo(*sheets.shield);
    menu->settingsPopup = RefTo(*sheets.settings);
    menu->qualityPopup = RefTo(*sheets.quality);
    auto swap = root.AddComponent<PlayerFooterUi>();
    swap->headerUi = RefTo(*header.object);
    swap->playerPanel = RefTo(*footer.object);
    swap->settingsPanel = RefTo(*sheets.settings);
    // Switched off only after all links are made, so the player starts with its sheets closed.
    for (GameObject* popup : {sheets.shield, sheets.settings, sheets.quality}) popup->SetActive(false);
    // The controller can ask whether a sheet is open before it hides the controls. The reference
    // is checked on each call, and a menu that is gone counts as closed.
    root.AddComponent<UiVisibilityController>(overlay, [menu = Platform::Ref<PlayerSettingsMenuControl>(menu)] {
        const PlayerSettingsMenuControl* open = menu.Get();
        return open && open->IsPopupActive();
    });
    return root;
}

void AddLoadingOverlay(GameObject& canvas) {
    RectTransform& overlay = UiBuilder::CreateStretched(canvas, "Loading Overlay");
    // The player's black, at once, so that the medium opens where it will play; it also keeps taps off the
    // screen under it.
    overlay.Object().AddComponent<Platform::Image>()->SetColour(Look::PlayerBackground);
    AddSpinner(overlay.Object(), "Loading Spinner");
    // The way back while a medium loads, before the player's own header shows.
    RectTransform& back = UiBuilder::CreateAnchored(overlay.Object(), "Back", {0, 1}, Vec2(Look::TouchTarget),
                                                    {Look::Grid, -(HeaderHeight - Look::TouchTarget) / 2});
    OnClick(AddIconButton(back, Icons::Back, ButtonBackdrop), &Vesk::Views::NavigationBehaviour::GoHome);
    // Sits on the canvas, which stays active; on the overlay it would be switched off together
    // with it.
    auto control = canvas.AddComponent<LoadingOverlayControl>();
    control->loadingObject = RefTo(overlay.Object());
    overlay.Object().SetActive(false);
}

// Gives the object a colour role instead of a fixed colour. In this file it is called after the
// object has its image or text, so that there is something to colour; keep to that order.
void Theme(GameObject& object, ColorTheme::ColorId colour) {
    object.AddComponent<PlayerThemeColor>(PlayerThemeColor::Settings{colour});
}

// It stands over the home screen, where a failure leads, and so wears the app's theme, not the player's black.
void AddErrorPopup(GameObject& canvas) {
    using ColorId = ColorTheme::ColorId;
    RectTransform& popup = UiBuilder::CreateStretched(canvas, "Error Popup");
    // The backdrop keeps taps off the screen under it while the popup is up.
    popup.Object().AddComponent<Platform::Image>();
    Theme(popup.Object(), ColorId::Overlay);
    GameObject& holder = AddSheetHolder(popup.Object(), "Card Holder", Platform::Alignment::MiddleCenter);
    holder.GetComponent<Platform::HorizontalLayoutGroup>()->SetPadding(
        {.left = 3 * Look::Grid, .right = 3 * Look::Grid, .top = 3 * Look::Grid, .bottom = 3 * Look::Grid});
    RectTransform& card = AddSheet(holder, "Card");
    // Reuses the sheet with other measures: narrower, rounder and with more padding. The colour
    // AddSheet gave it is replaced by the theme's.
    card.Object().GetComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Horizontal, 400);
    card.Object().GetComponent<Platform::Image>()->SetCornerRadius(2 * Look::CornerRadius);
    card.Object().GetComponent<Platform::VerticalLayoutGroup>()->SetPadding(
        {.left = 3 * Look::Grid, .right = 3 * Look::Grid, .top = 3 * Look::Grid, .bottom = 2 * Look::Grid});
    Theme(card.Object(), ColorId::ItemBack);

    RectTransform& titleRect = UiBuilder::CreateRect(card.Object(), "Title");
    Platform::TextStyle titleStyle{.size = Look::TitleTextSize, .weight = Platform::FontWeight::SemiBold};
    auto title = titleRect.Object().AddComponent<Platform::Text>(titleStyle);
    Theme(titleRect.Object(), ColorId::Font);
    RectTransform& descriptionRect = UiBuilder::CreateRect(card.Object(), "Description");
    // Uses the plain text style and not AddText, which would cut the message to one line with an
    // ellipsis.
    auto description =
        descriptionRect.Object().AddComponent<Platform::Text>(Platform::TextStyle{.size = Look::BodyTextSize});
    Theme(descriptionRect.Object(), ColorId::Font);

    GameObject& buttons = AddFixedRow(card.Object(), "Buttons", Look::TouchTarget);
    // The row is as wide as the card, and the button keeps 120 units at its right end.
    RectTransform& closeRect = UiBuilder::CreateAnchored(buttons, "Close", {1, 0.5f}, {120, Look::TouchTarget});
    closeRect.Object().AddComponent<Platform::Image>()->SetCornerRadius(Look::CornerRadius);
    Theme(closeRect.Object(), ColorId::PrimaryButton);
    Platform::Text& closeLabel = AddLabel(closeRect.Object(), "Label Text", "common.close", Look::BodyTextSize,
                                          Platform::Alignment::MiddleCenter);
    closeLabel.SetWeight(Platform::FontWeight::SemiBold);
    Theme(closeLabel.Object(), ColorId::SelectionFont);
    auto close = closeRect.Object().AddComponent<Platform::Button>();

    // Added when title and description exist, so that both can be linked at once; the close button
    // then only has to hide this view.
    auto messagePopup = popup.Object().AddComponent<MessagePopup>();
    messagePopup->titleText = title;
    messagePopup->descriptionText = description;
    close->onClick.Add(messagePopup, [view = messagePopup.get()] { view->Hide(); });
    // The control on the canvas listens for messages, and the view on the popup shows them, so
    // hiding the popup does not affect the control.
    canvas.AddComponent<PlayerPopupControl>()->messagePopup = messagePopup;
}

} // namespace

PlayerScreen::Objects PlayerScreen::Build(Platform::Scene& scene) {
    Platform::Canvas& canvas = UiBuilder::CreateCanvas(scene, "Player Screen");
    canvas.SetSortingOrder(PlayerSortingOrder);
    // Needs a main camera and a display in the scene for the compass, so the parts that provide
    // them have to be built earlier.
    GameObject& hud = AddHud(canvas.Object());

    Platform::Canvas& overlays = UiBuilder::CreateCanvas(scene, "Player Overlays");
    // The loading overlay is added before the error popup on the same canvas, so that an error is
    // drawn over a medium still loading.
    overlays.SetSortingOrder(OverlaySortingOrder);
    AddLoadingOverlay(overlays.Object());
    AddErrorPopup(overlays.Object());
    // Only the HUD is returned for the group of video objects. The overlays stay out of it, so
    // that they can show while the player's screen is switched off.
    return {{RefTo(hud)}};
}

} // namespace App

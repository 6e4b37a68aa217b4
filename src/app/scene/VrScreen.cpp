/*
 * Builds, entirely in code, the interface that a wearer sees and works by gaze in VR mode, and
 * hands its parts to the components that run it afterwards. Build finds the camera, the theater,
 * the VR switch and the event system already in the scene and throws when one of them is missing,
 * so it has to come after they are made. The small helpers make tagged, raycastable objects with
 * decoration that lets the gaze through, and the larger ones assemble them into the reticle, the
 * panel and its two menus. The gaze pointer and the objects share nothing but their tags: a dwell
 * selects what carries the tag that the pointer was given. Parts that come and go start switched
 * off, and their controls sit on objects that stay on.
 */
#include "app/scene/VrScreen.h"

#include "app/scene/SceneLinks.h"
#include "core/events/DisplayEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/models/UiModel.h"
#include "framework/context/ControlBehaviour.h"
#include "framework/context/RootContext.h"
#include "localization/LC.h"
#include "platform/render/Camera.h"
#include "platform/render/SphereCollider.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/display/CameraFollow.h"
#include "viewing/display/Horizon.h"
#include "viewing/modes/InputModuleController.h"
#include "viewing/vr/AnimatedGazeReticle.h"
#include "viewing/vr/GazePointer.h"
#include "viewing/vr/InputRaySetup.h"
#include "viewing/vr/RadialSelectorUI.h"
#include "viewing/vr/VRInputModule.h"
#include "viewing/vr/VRModeManager.h"
#include "viewing/vr/VRPhysicsRaycaster.h"
#include "viewing/vr/VRRaycaster.h"
#include "views/player/CurrentVideoTitle.h"
#include "views/player/MediaSettingsButtonControl.h"
#include "views/player/PlayPauseButton.h"
#include "views/player/PlaybackTimeView.h"
#include "views/player/PlayerPanel.h"
#include "views/player/QualityButtonControl.h"
#include "views/player/QualityListItemView.h"
#include "views/player/QualityMenuButton.h"
#include "views/player/QualityMenuView.h"
#include "views/settings/FramePackingSettingView.h"
#include "views/settings/StereoSettingsView.h"
#include "views/settings/VolumeMediator.h"
#include "views/settings/VolumeView.h"
#include "views/timeline/PreviewSpritesLoader.h"
#include "views/timeline/SliderPreviewPopupUI.h"
#include "views/timeline/TimelineSliderMediator.h"
#include "views/timeline/VideoFramePreviewUIWindow.h"
#include "views/vr/ClickableSky.h"
#include "views/vr/DirectionRadar.h"
#include "views/vr/DirectionRadarVisibility.h"
#include "views/vr/GazeButtonBehaviour.h"
#include "views/vr/LeaveVrModeControl.h"
#include "views/vr/PlayerUI.h"
#include "views/vr/PlayerVrUiControl.h"
#include "views/vr/RecenterButtonBehaviour.h"
#include "views/vr/VRCenteringIconBehaviour.h"
#include "views/vr/VrMenuControl.h"
#include "views/vr/VrUiToggle.h"
#include "views/widgets/Icons.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/PlayerUIHider.h"
#include "views/widgets/SpinnerUI.h"
#include "views/widgets/TouchButton.h"
#include "views/widgets/VrButtonView.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::UiBuilder;
using Platform::Vec2;
using Platform::Vec3;
namespace Look = Vesk::Look;
namespace Icons = Vesk::Icons;

// The panel stands 2 m ahead and spans 50° of the view. Its canvas is PanelWidth units wide, so that one unit
// is 1/12° there: text of 20 units stands 1.7° high, and a target of 52 units spans 4.3°. The reticle's
// canvas is one unit across, which the gaze pointer's scale makes 1.7° wherever it lies.
constexpr float PanelDistance = 2;
constexpr float PanelWidth = 600;
// At MetresPerUnit this is 0.78 m, or about 22° of the view. The rows of AddPanel have fixed
// heights that must fit into it: padding 36, rows 32 + 52 + 26 + 52 and three gaps of 10 make 228
// units, which leaves 22 to spare.
constexpr float PanelHeight = 250;
// Half the panel's width at 2 m is 2 × tan(25°) = 0.933 m, so the whole is 1.865 m and one unit is
// about 3.1 mm. The constant is written out because std::tan is not a constant expression in
// standard C++20. A change of the panel's angle needs a new number here, while a change of
// PanelDistance or PanelWidth carries through by itself.
constexpr float MetresPerUnit =
    2 * PanelDistance * 0.46630766f / PanelWidth; // tan(25°) = 0.46630766, half the panel's angle
constexpr float TextSize = 22;
constexpr float CaptionSize = 20;
constexpr float Target = 52;
constexpr float Gap = 10;
// The two menus stand side by side with a gap: 460 + 10 + 240 = 710 units, so the pair reaches 55
// units past the 600-unit panel on either side.
constexpr float MenuWidth = 460;
constexpr float QualityMenuWidth = 240;
// The picture's area in units, 16:9. The window around it is 8 units larger each way, which leaves
// the frame a border of 4.
constexpr Vec2 PreviewSize{192, 108};

// The sky is a sphere inside the panorama (which lies 50 m away) on a layer of its own, so that the gaze meets
// it and nothing else of the picture.
constexpr float SkyRadius = 45;
// The sky object's layer and the physics raycaster's event mask both come from this number; if
// they differed, the gaze would find no sky to click.
constexpr int SkyLayer = 9;

// The tags that tell the gaze pointer what lies under it. The seek bar tags itself selectable while the gaze
// rests on it, with the same tag.
const std::string SelectableTag{GazableSlider::SelectableTag};
// AddReticle hands these tags to the gaze pointer, and the objects are tagged from the same
// constants, so a tag can be renamed here without the two sides drifting apart.
const std::string DragTag = "GazeDrag";
const std::string HidePointerTag = "GazeHidePointer";
const std::string HideTag = "GazeHide";

constexpr Platform::Colour PanelColour{0x14 / 255.0f, 0x16 / 255.0f, 0x1B / 255.0f, 0.94f};
constexpr Platform::Colour MenuColour{0x1C / 255.0f, 0x1F / 255.0f, 0x26 / 255.0f, 0.97f};
// The alpha is low because the buttons' tints multiply it; see AddRoundButton.
constexpr Platform::Colour ButtonColour{1, 1, 1, 0.1f};
// Too faint to be seen, but still an image that raycasts can hit. It gives a thin control a target
// of full height: the seek bar's track is 8 units high, the area that answers the gaze 52.
constexpr Platform::Colour Clear{1, 1, 1, 0.001f};

// Throws rather than returning null, so callers dereference the result at once. The pointer does
// not own the component; the scene does. The message is the same whichever T was not found.
template <class T> T* Required(Platform::Scene& scene) {
    auto* found = scene.FindObjectOfType<T>(true);
    if (!found)
        throw std::logic_error("the VR screen needs the camera rig, the VR switch, the theater and the event system");
    return found;
}

// Makes a child object with a canvas that stands in the world. The size is in canvas units and the
// scale turns them into metres: the panel's 600 units at MetresPerUnit are 1.865 m. The returned
// reference is good for as long as the scene keeps the object.
Platform::Canvas& WorldCanvas(GameObject& parent, const std::string& name, Vec2 size, float metresPerUnit) {
    auto object = parent.AddChild(name);
    auto& rect = *object->AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    auto canvas = object->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    // Text stays sharp on a phone's half of the screen.
    canvas->SetWorldPixelsPerUnit(3);
    object->GetTransform().SetLocalScale(Vec3(metresPerUnit));
    return *canvas;
}

// The image takes raycasts unless the caller switches that off. Decoration has to do so, or it
// would catch the gaze in place of the tagged object beneath it. A corner radius of half the side
// makes a square image round.
Platform::Image& AddImage(GameObject& object, Platform::Colour colour, float cornerRadius = 0) {
    auto image = object.AddComponent<Platform::Image>();
    image->SetColour(colour);
    image->SetCornerRadius(cornerRadius);
    return *image;
}

// The text goes on a child stretched over the parent, so the parent's size decides where it is cut
// off: it stays on one line and ends in an ellipsis. It takes no raycasts, so that a gaze resting
// on a button's words still hits the button.
Platform::Text& AddText(GameObject& parent, const std::string& name, std::string text, float size,
                        Platform::Alignment alignment, Platform::Colour colour = Look::PlayerText) {
    RectTransform& rect = UiBuilder::CreateStretched(parent, name);
    auto label =
        rect.Object().AddComponent<Platform::Text>(Platform::TextStyle{.size = size,
                                                                       .alignment = alignment,
                                                                       .wrap = Platform::TextWrap::NoWrap,
                                                                       .overflow = Platform::TextOverflow::Ellipsis});
    label->SetText(std::move(text));
    label->SetColour(colour);
    label->SetRaycastTarget(false);
    return *label;
}

// The words are set at once from the key, and LocalizedText keeps the key itself. Use AddText for
// words that come from the media or from the playback, which have no key.
Platform::Text& AddLabel(GameObject& parent, const std::string& key, float size, Platform::Alignment alignment,
                         Platform::Colour colour = Look::PlayerText) {
    Platform::Text& label = AddText(parent, "Label", LC::TR(key), size, alignment, colour);
    label.Object().AddComponent<LocalizedText>(LocalizedText::Settings{.key = key});
    return label;
}

// The child's name matters: AddGazeButton and the play button in AddPanel look up "Icon" to get at
// the glyph made here.
Platform::Icon& AddIcon(GameObject& parent, char32_t codePoint, float size = 30) {
    RectTransform& rect = UiBuilder::CreateStretched(parent, "Icon");
    auto icon = rect.Object().AddComponent<Platform::Icon>();
    icon->SetCodePoint(codePoint);
    icon->SetFontSize(size);
    icon->SetColour(Look::PlayerText);
    icon->SetRaycastTarget(false);
    return *icon;
}

// An item with no flexible share keeps its preferred width. One with a share may shrink to nothing
// and takes part in dividing what is left over: with a preferred width of 0 and a share of 1 each,
// the two stereo options split a row of 428 units, less the gap of 10, into 209 each.
RectTransform& AddRowItem(GameObject& row, const std::string& name, float width, float flexible = 0) {
    RectTransform& rect = UiBuilder::CreateRect(row, name);
    auto element = rect.Object().AddComponent<Platform::LayoutElement>();
    element->SetPreferredSize(Platform::Axis::Horizontal, width);
    element->SetPreferredSize(Platform::Axis::Vertical, Target);
    if (flexible > 0) {
        element->SetMinSize(Platform::Axis::Horizontal, 0);
        element->SetFlexibleSize(Platform::Axis::Horizontal, flexible);
    }
    return rect;
}

// A round button of the panel; the gaze's dwell selects it like a press.
Platform::Button& AddRoundButton(GameObject& row, const std::string& name, char32_t codePoint) {
    RectTransform& rect = AddRowItem(row, name, Target);
    rect.Object().SetTag(SelectableTag);
    AddImage(rect.Object(), ButtonColour, Target / 2);
    AddIcon(rect.Object(), codePoint);
    auto button = rect.Object().AddComponent<Platform::Button>();
    // The tints are factors on the button's own colour, hence the alphas above 1: with
    // ButtonColour's 0.1, the disc is drawn at 0.22 under the gaze, 0.35 while pressed and 0.04
    // when disabled. A button with a much stronger base colour would need other factors.
    button->SetColours({.normal = {1, 1, 1, 1},
                        .highlighted = {1, 1, 1, 2.2f},
                        .pressed = {1, 1, 1, 3.5f},
                        .selected = {1, 1, 1, 1},
                        .disabled = {1, 1, 1, 0.4f}});
    // It grows a little under the gaze, so that the wearer sees what a dwell would press.
    rect.Object().AddComponent<PlayerUIScale>();
    return *button;
}

// Nothing is stretched by default: children keep the widths they ask for, and only those with a
// flexible share take up the slack. AddOptionRow and the quality items switch the vertical stretch
// back on, so that their options fill the row's height.
RectTransform& AddHorizontalRow(GameObject& parent, const std::string& name, float height) {
    RectTransform& rect = UiBuilder::CreateRect(parent, name);
    rect.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, height);
    auto row = rect.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    row->SetSpacing(Gap);
    row->SetChildAlignment(Platform::Alignment::MiddleLeft);
    row->SetChildForceExpand(Platform::Axis::Horizontal, false);
    row->SetChildForceExpand(Platform::Axis::Vertical, false);
    return rect;
}

// A dwell ring: a disc that fills clockwise over a faint full one, hidden until something activates it.
RadialSelectorUI& AddRing(GameObject& parent, const std::string& name, Vec2 size) {
    // The size is taken to be square, since the corner radius that makes the disc round comes from
    // its width alone. Neither disc takes raycasts: the ring lies over the thing being dwelt on
    // and would otherwise take the gaze off it.
    RectTransform& rect = UiBuilder::CreateAnchored(parent, name, {0.5f, 0.5f}, size);
    auto& back = AddImage(rect.Object(), {1, 1, 1, 0.25f}, size.x / 2);
    back.SetRaycastTarget(false);
    RectTransform& fillRect = UiBuilder::CreateStretched(rect.Object(), "Fill");
    auto& fill = AddImage(fillRect.Object(), Look::Accent, size.x / 2);
    fill.SetRaycastTarget(false);
    fill.SetFill(Platform::ImageFill::Radial);
    fill.SetFillAmount(0);
    auto ring = rect.Object().AddComponent<RadialSelectorUI>();
    ring->fillImage = RefTo(fill);
    ring->backImage = RefTo(back);
    // Comes last, once the ring has both of its images; whoever shows the ring finds it complete,
    // with its fill at 0.
    rect.Object().SetActive(false);
    return *ring;
}

// The seek bar, with the picture of the hovered place over it. It follows the theater itself and seeks it at
// once: a dwell or a trigger on the bar lands where the gaze is.
GameObject& AddSeekBar(GameObject& parent, Theater& theater) {
    RectTransform& bar = UiBuilder::CreateRect(parent, "Seek Bar");
    bar.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, Target);
    AddImage(bar.Object(), Clear);

    // The visible track is 8 units high in the middle of the 52-unit bar. The track, the fill and
    // the handle all let raycasts through to the bar, so that a hit anywhere along it reaches the
    // object that carries the slider and its mediator.
    RectTransform& track = UiBuilder::CreateRect(bar.Object(), "Track");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, 8});
    AddImage(track.Object(), Look::PlayerTrack, 4).SetRaycastTarget(false);
    RectTransform& played = UiBuilder::CreateStretched(track.Object(), "Played");
    AddImage(played.Object(), Look::Accent, 4).SetRaycastTarget(false);
    RectTransform& handleArea = UiBuilder::CreateRect(bar.Object(), "Handle Area");
    handleArea.SetAnchors({0, 0.5f}, {1, 0.5f});
    handleArea.SetSizeDelta({0, 24});
    RectTransform& handle = UiBuilder::CreateRect(handleArea.Object(), "Handle");
    handle.SetSizeDelta({24, 0});
    AddImage(handle.Object(), Look::PlayerText, 12).SetRaycastTarget(false);

    auto slider = bar.Object().AddComponent<Platform::Slider>();
    slider->SetFillRect(RefTo(played));
    slider->SetHandleRect(RefTo(handle));
    // The slider would otherwise tint a graphic of its own as its state changes; here the colours
    // stay as they are set above.
    slider->SetTransition(Platform::Transition::None);
    auto mediator = bar.Object().AddComponent<Vesk::App::View::Player::TimelineSliderMediator>();
    mediator->theater = RefTo(theater);
    mediator->timelineSlider = slider;
    // Only the wearer's own moves are told: the mediator's following of the playback is not.
    slider->onValueChanged.Add(mediator, [control = mediator.get()](float value) { control->HandleSeek(value); });

    // The preview stands over the bar, where the gaze hovers.
    RectTransform& window = UiBuilder::CreateAnchored(bar.Object(), "Preview Window", {0, 0}, PreviewSize + Vec2(8));
    // The pivot is at the middle of the lower edge, so the window is centred on the place it is
    // put at and grows upwards from it, away from the bar.
    window.SetPivot({0.5f, 0});
    auto frameFitter = window.Object().AddComponent<Platform::AspectRatioFitter>();
    // The height stays at 116 units and the width follows the ratio of the picture, so a narrow
    // picture gets a narrow window instead of wide black borders. The second fitter, below, then
    // fits the picture into the frame less its border.
    frameFitter->SetMode(Platform::AspectMode::HeightControlsWidth);
    // The window hides its frame, with everything in it, while it has no picture to show.
    RectTransform& frame = UiBuilder::CreateStretched(window.Object(), "Frame");
    AddImage(frame.Object(), Platform::Colour{0, 0, 0, 1}, 6).SetRaycastTarget(false);
    RectTransform& pictureArea = UiBuilder::CreateStretched(frame.Object(), "Picture", {4, 4, 4, 4});
    auto pictureFitter = pictureArea.Object().AddComponent<Platform::AspectRatioFitter>();
    pictureFitter->SetMode(Platform::AspectMode::FitInParent);
    auto& picture = AddImage(pictureArea.Object(), Look::PlayerText, 4);
    picture.SetRaycastTarget(false);
    RectTransform& spinner = UiBuilder::CreateStretched(frame.Object(), "Loader");
    AddIcon(spinner.Object(), Icons::Loading).Object().AddComponent<SpinnerUI>();
    RectTransform& timeChip = UiBuilder::CreateAnchored(frame.Object(), "Time", {0.5f, 0}, {84, 30}, {0, 8});
    timeChip.SetPivot({0.5f, 0});
    AddImage(timeChip.Object(), {0, 0, 0, 0.6f}, 15).SetRaycastTarget(false);
    Platform::Text& time = AddText(timeChip.Object(), "Time Text", "", CaptionSize, Platform::Alignment::MiddleCenter);

    auto sheet = window.Object().AddComponent<PreviewSpritesLoader>();
    auto preview = window.Object().AddComponent<VideoFramePreviewUIWindow>();
    preview->spritesLoader = sheet;
    preview->imagePreview1 = RefTo(picture);
    preview->timeText = RefTo(time);
    preview->timePanelObject = RefTo(frame.Object());
    preview->parentFitter = frameFitter;
    preview->imageFitter = pictureFitter;
    preview->loader = RefTo(spinner.Object());
    // Only the frame starts switched off. The loader and the preview component sit on the window
    // above it, which stays active, so they can go on working and bring the frame back when there
    // is something to show.
    frame.Object().SetActive(false);

    auto popup = bar.Object().AddComponent<SliderPreviewPopupUI>();
    popup->targetRect = RefTo(bar);
    popup->previewImage = preview;
    // The pointer is looked up at each call and not captured, so the popup does not depend on when
    // the reticle is made or whether it still exists. With no pointer the answer is empty, which
    // is not the same as a gaze at the origin.
    popup->gazePoint = []() -> std::optional<Vec3> {
        if (const GazePointer* gaze = GazePointer::instance()) return gaze->GetPosition();
        return std::nullopt;
    };
    return bar.Object();
}

// The sound's switch, its icon showing whether sound is on.
GameObject& AddMuteButton(GameObject& row) {
    // Built by hand and not with AddRoundButton, because the sound is a toggle: a Button on the
    // same object would answer the same press as well. The toggle has no transition of its own, so
    // its state shows in the glyph, which the mediator is given.
    RectTransform& rect = AddRowItem(row, "Mute", Target);
    rect.Object().AddComponent<PlayerUIScale>();
    rect.Object().SetTag(SelectableTag);
    AddImage(rect.Object(), ButtonColour, Target / 2);
    Platform::Icon& glyph = AddIcon(rect.Object(), Vesk::Views::Player::VolumeView::VolumeUpGlyph);
    auto toggle = rect.Object().AddComponent<Platform::Toggle>();
    toggle->SetTransition(Platform::Transition::None);
    Vesk::Views::Player::VolumeMediator::AddTo(rect.Object())
        .SetParts({.muteToggle = toggle, .soundGlyph = RefTo(glyph)});
    return rect.Object();
}

// The volume, dragged by the gaze while pressed.
GameObject& AddVolumeSlider(GameObject& row) {
    // Tagged for dragging and not for selection, so that the pointer treats it as something to
    // hold and move rather than to dwell on. The track is 110 units wide and its clear image
    // covers the full 52 in height, though the visible bar is only 6.
    RectTransform& track = AddRowItem(row, "Volume", 110);
    track.Object().SetTag(DragTag);
    AddImage(track.Object(), Clear);
    Platform::Slider& slider = UiBuilder::AddSlider(track.Object(), 20);
    slider.SetTransition(Platform::Transition::None);
    // The names are those that UiBuilder::AddSlider gives its children. The results are used
    // without a check, so a change of name there has to be followed here.
    RectTransform* fillArea = track.Object().FindChild("Fill Area")->GetComponent<RectTransform>();
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    fillArea->SetSizeDelta({0, 6});
    // The fill area has its own image so that the part of the track beyond the current volume can
    // be seen; the fill is drawn over it in the accent colour.
    fillArea->Object().AddComponent<Platform::Image>()->SetColour(Look::PlayerTrack);
    slider.FillRect()->Object().GetComponent<Platform::Image>()->SetColour(Look::Accent);
    RectTransform* handleArea = track.Object().FindChild("Handle Area")->GetComponent<RectTransform>();
    handleArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    handleArea->SetSizeDelta({0, 20});
    slider.HandleRect()->Object().GetComponent<Platform::Image>()->SetCornerRadius(10);
    // Has to come after every graphic of the slider has been added, the fill area's image
    // included. With its parts out of the way, the track object itself is what the gaze hits, and
    // that is the object that carries DragTag.
    for (auto* graphic : track.Object().GetComponentsInChildren<Platform::Graphic>())
        if (&graphic->Object() != &track.Object()) graphic->SetRaycastTarget(false);
    Vesk::Views::Player::VolumeMediator::AddTo(track.Object()).SetParts({.slider = RefTo(slider)});
    return track.Object();
}

// The gaze switch: an eye, open while gaze selection is on; it has a dwell ring of its own, so that a dwell
// switches it whichever the mode.
void AddGazeButton(GameObject& row) {
    // Starts as an ordinary round button, whose icon becomes the "off" picture. The "on" picture,
    // an accent disc with its own eye, is laid over it, and the ring over both. AddRoundButton
    // also tags the button as selectable, and that tag is replaced at the end.
    Platform::Button& button = AddRoundButton(row, "Gaze", Icons::GazeOff);
    GameObject& object = button.Object();
    GameObject& off = *object.FindChild("Icon");
    RectTransform& onRect = UiBuilder::CreateStretched(object, "Gaze On");
    AddImage(onRect.Object(), Look::Accent, Target / 2).SetRaycastTarget(false);
    AddIcon(onRect.Object(), Icons::GazeOn);
    RadialSelectorUI& ring = AddRing(object, "Gaze Ring", Vec2(Target));
    auto view = object.AddComponent<Vesk::Views::GazeButtonBehaviour>();
    view->imageGazeOn = RefTo(onRect.Object());
    view->imageGazeOff = RefTo(off);
    view->selector = RefTo(ring);
    // The closure holds a plain pointer, so the listener does not by itself keep the component
    // alive; the component is passed beside it as the listener's owner. The other click handlers
    // here follow the same pattern.
    button.onClick.Add(view, [behaviour = view.get()] { behaviour->OnClick(); });
    // The button is switched by its own ring; the pointer's ring would switch it a second time.
    object.SetTag("GazeSwitch");
}

RectTransform& AddMenu(GameObject& parent, const std::string& name, const std::string& titleKey, float width,
                       Vec2 offset) {
    // The width is fixed and the height starts at 0, to be set by the fitter from the contents.
    // With the pivot on the lower edge the menu grows upwards, away from the panel. The settings
    // menu, for example, comes to 312 units: padding 28, title 30, three rows of 52, two captions
    // of 24 and five gaps of 10.
    RectTransform& menu = UiBuilder::CreateAnchored(parent, name, {0.5f, 1}, {width, 0}, offset);
    menu.SetPivot({0.5f, 0});
    AddImage(menu.Object(), MenuColour, 16);
    auto rows = menu.Object().AddComponent<Platform::VerticalLayoutGroup>();
    rows->SetPadding({.left = 16, .right = 16, .top = 12, .bottom = 16});
    rows->SetSpacing(Gap);
    rows->SetChildForceExpand(Platform::Axis::Vertical, false);
    rows->SetChildForceExpand(Platform::Axis::Horizontal, true);
    menu.Object().AddComponent<Platform::ContentSizeFitter>()->SetFit(Platform::Axis::Vertical,
                                                                      Platform::FitMode::PreferredSize);
    RectTransform& title = UiBuilder::CreateRect(menu.Object(), "Title");
    title.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, 30);
    AddLabel(title.Object(), titleKey, TextSize, Platform::Alignment::MiddleLeft)
        .SetWeight(Platform::FontWeight::SemiBold);
    return menu;
}

// An option of a row of choices: lit while hovered, in the accent colour while chosen.
std::shared_ptr<UI::VrButtonView> AddOption(GameObject& row, const std::string& name, const std::string& key) {
    RectTransform& rect = AddRowItem(row, name, 0, 1);
    rect.Object().SetTag(SelectableTag);
    AddImage(rect.Object(), ButtonColour, 10);
    // Children are drawn in the order they are made, so the chosen colour lies under the hover
    // light and both lie under the words. None of them takes raycasts; the hit lands on the option
    // itself, which carries the tag.
    RectTransform& selected = UiBuilder::CreateStretched(rect.Object(), "Selected");
    AddImage(selected.Object(), Look::Accent, 10).SetRaycastTarget(false);
    RectTransform& hover = UiBuilder::CreateStretched(rect.Object(), "Hover");
    AddImage(hover.Object(), {1, 1, 1, 0.15f}, 10).SetRaycastTarget(false);
    hover.Object().AddComponent<Platform::CanvasGroup>();
    // Both branches name the child "Label", which the quality item looks up. An empty key means
    // that the text is filled in later, so it gets no LocalizedText.
    if (!key.empty())
        AddLabel(rect.Object(), key, CaptionSize, Platform::Alignment::MiddleCenter);
    else
        AddText(rect.Object(), "Label", "", CaptionSize, Platform::Alignment::MiddleCenter);
    return rect.Object().AddComponent<UI::VrButtonView>(UI::VrButtonView::VrParts{
        .parts = {.selectedObject = RefTo(selected.Object())}, .hoverObject = RefTo(hover.Object())});
}

// Adds two children to the menu, a caption of 24 units and the row beneath it, and returns the row
// for the options to go into. The stretch set on the row makes the options as high as the row is.
GameObject& AddOptionRow(GameObject& menu, const std::string& name, const std::string& labelKey) {
    RectTransform& label = UiBuilder::CreateRect(menu, name + " Label");
    label.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, 24);
    AddLabel(label.Object(), labelKey, CaptionSize, Platform::Alignment::MiddleLeft, Look::PlayerSecondaryText);
    RectTransform& row = AddHorizontalRow(menu, name, Target);
    row.Object().GetComponent<Platform::HorizontalLayoutGroup>()->SetChildForceExpand(Platform::Axis::Vertical, true);
    return row.Object();
}

void AddSettingsMenu(GameObject& menu) {
    // The whole row is one button, so the gaze may rest on the name, the value or the chevron. Of
    // the menu's 428 inner units, 22 go to padding, 150 to the value, 30 to the chevron and 20 to
    // gaps, which leaves 206 for the name.
    RectTransform& qualityRow = AddHorizontalRow(menu, "Quality Row", Target);
    qualityRow.Object().SetTag(SelectableTag);
    AddImage(qualityRow.Object(), ButtonColour, 10);
    RectTransform& name = AddRowItem(qualityRow.Object(), "Name", 0, 1);
    AddLabel(name.Object(), "player.quality", TextSize, Platform::Alignment::MiddleLeft);
    // Replaces the minimum of 0 that AddRowItem gives a flexible item, so that the value cannot
    // squeeze the name below 150 units.
    name.Object().GetComponent<Platform::LayoutElement>()->SetMinSize(Platform::Axis::Horizontal, 150);
    qualityRow.Object().GetComponent<Platform::HorizontalLayoutGroup>()->SetPadding({.left = 14, .right = 8});
    RectTransform& value = AddRowItem(qualityRow.Object(), "Value", 150);
    Platform::Text& quality = AddText(value.Object(), "Value Text", "", TextSize, Platform::Alignment::MiddleRight,
                                      Look::PlayerSecondaryText);
    RectTransform& chevron = AddRowItem(qualityRow.Object(), "Chevron", 30);
    AddIcon(chevron.Object(), Icons::Chevron, 26);
    auto button = qualityRow.Object().AddComponent<Platform::Button>();
    auto menuButton = qualityRow.Object().AddComponent<Vesk::Views::Player::QualityMenuButton>();
    menuButton->qualityText = RefTo(quality);
    menuButton->icon = RefTo(chevron.Object());
    button->onClick.Add(menuButton, [control = menuButton.get()] { control->OnClick(); });
    // The control sits on the menu and not on the row it is given, so switching the row off would
    // not stop the control.
    menu.AddComponent<Vesk::Views::Player::QualityButtonControl>()->qualityButton = RefTo(qualityRow.Object());

    GameObject& stereo = AddOptionRow(menu, "Stereo", "player.stereo");
    // The view gets the options without names, so their order is what tells them apart: mono
    // first, then stereo. A braced list is evaluated from left to right, so this is also their
    // order in the row.
    std::vector<Platform::Ref<UI::VrButtonView>> stereoOptions{AddOption(stereo, "Mono", "stereo.mono"),
                                                               AddOption(stereo, "Stereo", "stereo.stereo")};
    menu.AddComponent<Vesk::Views::StereoSettingsView>(std::move(stereoOptions));

    GameObject& packing = AddOptionRow(menu, "Packing", "player.frame_packing");
    // Here each option is named by its field, but the initialisers still run in the order written,
    // and each call adds its option to the row; that order is the one the wearer sees.
    menu.AddComponent<FramePackingSettingView>(
        FramePackingSettingView::Options{.none = AddOption(packing, "None", "packing.none"),
                                         .leftRight = AddOption(packing, "Side By Side", "packing.side_by_side"),
                                         .topBottom = AddOption(packing, "Top Bottom", "packing.top_bottom")});
}

void AddQualityMenu(GameObject& menu) {
    RectTransform& list = UiBuilder::CreateRect(menu, "Quality List");
    // Gets no sizes here; it is handed to the view, as the list's height depends on how many
    // qualities there are.
    auto element = list.Object().AddComponent<Platform::LayoutElement>();
    auto rows = list.Object().AddComponent<Platform::VerticalLayoutGroup>();
    rows->SetSpacing(Gap / 2);
    rows->SetChildForceExpand(Platform::Axis::Vertical, false);
    rows->SetChildForceExpand(Platform::Axis::Horizontal, true);
    auto view = list.Object().AddComponent<Vesk::Views::QualityMenuView>();
    // Builds one entry each time it is called, under the parent it is given. It captures nothing,
    // so the view may keep it and call it long after this function has returned. The option starts
    // with an empty label, which the item receives as its titleText, and a click on the option
    // goes to the item.
    view->itemTemplate = [](GameObject& parent) {
        RectTransform& holder = AddHorizontalRow(parent, "Quality Item", Target);
        holder.Object().GetComponent<Platform::HorizontalLayoutGroup>()->SetChildForceExpand(Platform::Axis::Vertical,
                                                                                             true);
        auto option = AddOption(holder.Object(), "Option", "");
        auto item = holder.Object().AddComponent<Vesk::Views::QualityListItemView>();
        item->titleText = option->Object().FindChild("Label")->GetComponentShared<Platform::Text>();
        item->button = option;
        option->OnClick.Add(item, [control = item.get()] { control->OnClick(); });
        return item;
    };
    view->listRoot = RefTo(list.Object());
    view->layoutElement = element;
}

// What Build needs of the finished panel. The pointers do not own anything; the objects belong to
// the scene, under the root.
struct Panel {
    GameObject* playerUI;
    GameObject* settingsMenu;
    GameObject* qualityMenu;
};

// The canvas object carries the raycaster and the camera follower, and the rows go on a stretched
// child of their own. That keeps the menus, which are children of the canvas, out of the vertical
// layout: they can stand above the panel without taking height from its rows, and they still move
// with it.
Panel AddPanel(GameObject& root, GameObject& camera, Theater& theater) {
    Platform::Canvas& canvas = WorldCanvas(root, "VR Player UI", {PanelWidth, PanelHeight}, MetresPerUnit);
    GameObject& ui = canvas.Object();
    ui.AddComponent<VRRaycaster>();
    ui.AddComponent<PlayerUI>();
    auto follow = ui.AddComponent<CameraFollow>();
    follow->targetCameraTransform = RefTo(camera);
    follow->radius = PanelDistance;

    RectTransform& back = UiBuilder::CreateStretched(ui, "Panel");
    AddImage(back.Object(), PanelColour, 24);
    auto rows = back.Object().AddComponent<Platform::VerticalLayoutGroup>();
    rows->SetPadding({.left = 24, .right = 24, .top = 18, .bottom = 18});
    rows->SetSpacing(Gap);
    rows->SetChildForceExpand(Platform::Axis::Vertical, false);
    rows->SetChildForceExpand(Platform::Axis::Horizontal, true);
    auto panel = back.Object().AddComponent<PlayerPanel>();

    RectTransform& titleRow = UiBuilder::CreateRect(back.Object(), "Title");
    titleRow.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, 32);
    Platform::Text& title = AddText(titleRow.Object(), "Title Text", "", 24, Platform::Alignment::MiddleLeft);
    title.SetWeight(Platform::FontWeight::SemiBold);
    titleRow.Object().AddComponent<CurrentVideoTitle>()->textTitle = RefTo(title);

    GameObject& bar = AddSeekBar(back.Object(), theater);
    RectTransform& timeRow = UiBuilder::CreateRect(back.Object(), "Time");
    timeRow.Object().AddComponent<Platform::LayoutElement>()->SetPreferredSize(Platform::Axis::Vertical, 26);
    auto times = timeRow.Object().AddComponent<Vesk::Views::PlaybackTimeView>();
    times->playbackTimeText = RefTo(AddText(timeRow.Object(), "Time Text", "", CaptionSize,
                                            Platform::Alignment::MiddleLeft, Look::PlayerSecondaryText));
    times->mediaDurationText = RefTo(AddText(timeRow.Object(), "Duration Text", "", CaptionSize,
                                             Platform::Alignment::MiddleRight, Look::PlayerSecondaryText));

    // The row has 552 units to fill: six round buttons of 52, the volume of 110 and seven gaps of
    // 10 take 492. Another button of this size with its gap would need 62 and no longer fit beside
    // them.
    RectTransform& controls = AddHorizontalRow(back.Object(), "Controls", Target);
    Platform::Button& play = AddRoundButton(controls.Object(), "Play Pause", Icons::Play);
    auto playPause = play.Object().AddComponent<PlayPauseButton>();
    playPause->icon = play.Object().FindChild("Icon")->GetComponentShared<Platform::Icon>();
    play.onClick.Add(playPause, [button = playPause.get()] { button->OnClick(); });
    ShowForVideosOnly(controls.Object(), AddMuteButton(controls.Object()));
    ShowForVideosOnly(controls.Object(), AddVolumeSlider(controls.Object()));
    // An empty item with the row's only flexible share. It takes the 60 units left over and so
    // pushes the buttons after it to the right edge.
    AddRowItem(controls.Object(), "Space", 0, 1);
    auto recenter = AddRoundButton(controls.Object(), "Recenter", Icons::Recenter)
                        .Object()
                        .AddComponent<UI::MainRoomUI::RecenterButtonBehaviour>();
    recenter->Object().GetComponent<Platform::Button>()->onClick.Add(recenter,
                                                                     [button = recenter.get()] { button->Click(); });
    AddGazeButton(controls.Object());
    Platform::Button& settings = AddRoundButton(controls.Object(), "Settings", Icons::Settings);
    OnClick(settings, &Vesk::Views::Player::MediaSettingsButtonControl::OnClick);
    Platform::Button& hide = AddRoundButton(controls.Object(), "Hide", Icons::ChevronDown);
    // Through the deferred toggle, so that a dwell and a trigger in the same frame hide the panel once.
    auto toggle = root.AddComponent<Vesk::Views::VrUiToggle>();
    hide.onClick.Add(toggle, [control = toggle.get()] { control->Toggle(); });
    // The parts of the panel that have a meaning for videos alone, handed over together; the sound
    // controls were registered one by one above.
    panel->videoControls = {RefTo(bar), RefTo(play.Object()), RefTo(timeRow.Object())};

    // The menus stand over the panel, a little nearer, so that they cover it where they overlap, side by side
    // so that both can be open at once.
    constexpr float pairWidth = MenuWidth + Gap + QualityMenuWidth;
    // Offsets are from the middle of the panel's upper edge to the middle of each menu's lower
    // edge. Here it is (460 - 710) / 2 = -125, so this menu spans -355 to 105; the quality menu's
    // 235 makes it span 115 to 355, with the gap of 10 between them.
    RectTransform& settingsMenu =
        AddMenu(ui, "VR Settings Menu", "settings.title", MenuWidth, {(MenuWidth - pairWidth) / 2, Gap});
    // Only the depth is changed; x and y stay as the anchors put them. The step is in canvas
    // units, so 20 is about 6 cm and the quality menu's 40 about 12 cm.
    settingsMenu.GetTransform().SetLocalPosition(settingsMenu.GetTransform().LocalPosition() + Vec3(0, 0, -20));
    AddSettingsMenu(settingsMenu.Object());
    RectTransform& qualityMenu =
        AddMenu(ui, "VR Quality Menu", "player.quality", QualityMenuWidth, {(pairWidth - QualityMenuWidth) / 2, Gap});
    qualityMenu.GetTransform().SetLocalPosition(qualityMenu.GetTransform().LocalPosition() + Vec3(0, 0, -40));
    AddQualityMenu(qualityMenu.Object());
    return {&ui, &settingsMenu.Object(), &qualityMenu.Object()};
}

// The reticle: a dot whose canvas is one unit across at a scale of 1, which the gaze pointer scales with its
// distance; the dwell ring around it.
GazePointer& AddReticle(GameObject& root, GameObject& camera) {
    // Sizes here are fractions of the reticle's 1.7° and not panel units: the dot of 0.8 is about
    // 1.4° across, and the dwell ring of 2 about 3.4°, so the ring shows around the dot.
    Platform::Canvas& canvas = WorldCanvas(root, "Gaze Pointer", {1, 1}, 1);
    // Drawn over the panel and its menus, which keep the default order.
    canvas.SetSortingOrder(100);
    GameObject& reticle = canvas.Object();
    auto group = reticle.AddComponent<Platform::CanvasGroup>();
    // The reticle lies on the line of the gaze, in front of whatever is looked at; if it took
    // raycasts, the gaze would meet the reticle itself first.
    group->SetBlocksRaycasts(false);

    RectTransform& dotRect = UiBuilder::CreateAnchored(reticle, "Dot", {0.5f, 0.5f}, Vec2(0.8f));
    auto& dot = AddImage(dotRect.Object(), Look::PlayerText, 0.4f);
    dot.SetRaycastTarget(false);
    RectTransform& dragRect = UiBuilder::CreateAnchored(reticle, "Drag Dot", {0.5f, 0.5f}, Vec2(1.1f));
    auto& drag = AddImage(dragRect.Object(), Look::PlayerText, 0.55f);
    drag.SetRaycastTarget(false);
    // Only the image is switched off, not its object. The pointer gets both dots, this one for
    // dragging and the other for ordinary gazing.
    drag.SetEnabled(false);
    auto animated = dotRect.Object().AddComponent<AnimatedGazeReticle>();
    animated->targetImage = RefTo(dot);
    animated->normalScale = 1;
    animated->pulseScale = 1.8f;

    RadialSelectorUI& ring = AddRing(reticle, "Dwell Ring", Vec2(2));
    // Added after its ring, which it subscribes to when created.
    auto pointer = reticle.AddComponent<GazePointer>();
    pointer->radialSelectorUI = RefTo(ring);
    pointer->defaultGaze = RefTo(dot);
    pointer->dragGaze = RefTo(drag);
    pointer->canvasGroup = group;
    pointer->selectionTag = SelectableTag;
    pointer->dragTag = DragTag;
    pointer->hidePointerTag = HidePointerTag;
    pointer->hideTag = HideTag;
    // Starts on the line of sight at the panel's distance, so that it has a sensible place before
    // the pointer first moves it.
    reticle.GetTransform().SetPosition(camera.GetTransform().Position() +
                                       camera.GetTransform().Forward() * PanelDistance);
    return *pointer;
}

// A small canvas that rides in front of the eye, `height` metres below the gaze's centre.
Platform::Canvas& AddHeadUp(GameObject& camera, const std::string& name, Vec2 size, float height) {
    // The canvas is a child of the camera and so turns with the head, unlike the panel, which is
    // under the root and follows by its own component.
    Platform::Canvas& canvas = WorldCanvas(camera, name, size, MetresPerUnit);
    // The height is the local y, so a place below the gaze's centre needs a negative value: the
    // pill's -0.55 at 1.9 m is about 16° down. The distance of 1.9 m, a little short of the
    // panel's 2 m, keeps these canvases in front of the panel.
    canvas.Object().GetTransform().SetLocalPosition({0, height, PanelDistance * 0.95f});
    return canvas;
}

} // namespace

// Expects VrScene::Build to have run, as that adds the VRModeManager looked up near the end. The
// parts are made in the order in which they need each other: the input module and the pointer
// first, as InputRaySetup takes both, then the panel, then the controls that are handed pieces of
// it.
GameObject& VrScreen::Build(Platform::Scene& scene) {
    GameObject* cameraObject = scene.FindWithTag(Platform::Camera::MainCameraTag);
    if (!cameraObject) throw std::logic_error("the VR screen needs the main camera");
    GameObject& camera = *cameraObject;
    auto root = scene.CreateObject("VR Interface");

    // The gaze's input module, which the input module controller turns on in VR mode in place of the touch one.
    Platform::EventSystem& events = *Required<Platform::EventSystem>(scene);
    auto input = events.Object().AddComponent<VRInputModule>();
    // A phone in a viewer has no mouse: the gaze alone drives the module.
    input->SetAllowActivationOnMobileDevice(true);
    input->SetEnabled(false);
    Required<InputModuleController>(scene)->vrInputModule = input;
    auto physics = camera.AddComponent<VRPhysicsRaycaster>();
    // The mask has one bit for each layer, so layer 9 is the value 512, and colliders on other
    // layers are not seen by this raycaster.
    physics->SetEventMask(1u << SkyLayer);

    GazePointer& pointer = AddReticle(*root, camera);
    root->AddComponent<TalvoCore::InputRaySetup>(RefTo(camera), RefTo(pointer), input);
    Panel panel = AddPanel(*root, camera, *Required<Theater>(scene));

    auto sky = root->AddChild("Sky");
    // The sphere is 45 m in radius and the panel stands 2 m away, well inside it, so the sky is
    // what lies behind the panel and all around it. With the selectable tag, a dwell on it counts
    // as a dwell on a button does.
    sky->SetLayer(SkyLayer);
    sky->SetTag(SelectableTag);
    sky->AddComponent<Platform::SphereCollider>()->SetRadius(SkyRadius);
    sky->AddComponent<ClickableSky>();

    // The pill, below the gaze, says that a dwell selects.
    Platform::Canvas& pillCanvas = AddHeadUp(camera, "Pill", {150, 34}, -0.55f);
    GameObject& pill = pillCanvas.Object();
    AddImage(pill, Look::Accent, 17).SetRaycastTarget(false);
    AddLabel(pill, "vr.gaze_select", CaptionSize, Platform::Alignment::MiddleCenter);
    // Stays off until PlayerVrUiControl, which is given the pill below, shows it.
    pill.SetActive(false);

    // The centering ring fills in front of the eye for the 3 s before a recenter, over the horizon's marker.
    Platform::Canvas& centering = AddHeadUp(camera, "Centering Ring", {120, 120}, 0);
    // Only the canvas component is switched off; its object stays active. The behaviour that shows
    // it sits on the root and so does not depend on it. The ring's 120 units at 1.9 m span about
    // 11°.
    centering.SetEnabled(false);
    RectTransform& ringBack = UiBuilder::CreateStretched(centering.Object(), "Ring Back");
    AddImage(ringBack.Object(), {1, 1, 1, 0.25f}, 60);
    RectTransform& ringFill = UiBuilder::CreateStretched(centering.Object(), "Ring Fill");
    auto& fill = AddImage(ringFill.Object(), Look::Accent, 60);
    fill.SetFill(Platform::ImageFill::Radial);
    fill.SetFillAmount(0);
    // Comes after both images so that it covers the two of them: the ring lies straight ahead of
    // the eye and would otherwise stop the gaze from reaching the panel or the sky.
    for (auto* graphic : centering.Object().GetComponentsInChildren<Platform::Graphic>())
        graphic->SetRaycastTarget(false);
    auto centeringView = root->AddComponent<VRCenteringIconBehaviour>();
    centeringView->canvas = RefTo(centering);
    centeringView->fillImage = RefTo(fill);

    // Dividing by PanelDistance gives the units the size they need at 1 m to look as they do on
    // the panel at 2 m: the line is 0.56 m wide and about 6 mm high.
    Platform::Canvas& horizonCanvas = WorldCanvas(*root, "Horizon", {360, 4}, MetresPerUnit / PanelDistance);
    AddImage(horizonCanvas.Object(), {1, 1, 1, 0.6f}, 2).SetRaycastTarget(false);
    auto horizon = root->AddComponent<Horizon>();
    horizon->cameraTransform = RefTo(camera);
    // Unlike the parts fetched with Required, a missing rig is accepted at this point: the
    // reference is then left unset and the rest is built as usual.
    if (auto* rig = scene.FindObjectOfType<Vesk::ScreenControl::CameraHandle>())
        horizon->referenceTransform = RefTo(rig->Object());
    horizon->horizonView = RefTo(horizonCanvas.Object());

    // The first VR mode opens with the controls in view, so that a wearer with no trigger reaches the gaze
    // switch; later ones keep what the wearer left.
    Wendle::GetRootContext().GetInjector()->Get<Vesk::Models::UiModel>()->VrUiVisible = true;
    auto control = root->AddComponent<UI::MainRoomUI::PlayerVrUiControl>();
    // The player UI and its follower are components of the same canvas object, so both are fetched
    // from the one pointer in Panel.
    control->playerUI = panel.playerUI->GetComponentShared<PlayerUI>();
    control->pill = RefTo(pill);
    control->cameraFollow = panel.playerUI->GetComponentShared<CameraFollow>();
    // On the root and not on a menu, so that it goes on running while both menus are switched off.
    auto menus = root->AddComponent<Vesk::Views::Player::VrMenuControl>();
    menus->settingsMenu = RefTo(*panel.settingsMenu);
    menus->qualityMenu = RefTo(*panel.qualityMenu);
    // Beside the screen group, which a failure or the way home switches off before VR mode ends.
    scene.CreateObject("Leave VR")->AddComponent<Vesk::Views::LeaveVrModeControl>()->vrModeManager =
        RefTo(*Required<VRModeManager>(scene));
    // Switching the returned group off takes the panel, the reticle, the sky and the horizon with
    // it. The pill and the centering ring are children of the camera and "Leave VR" is an object
    // of its own, so their active state does not follow the group's.
    return *root;
}

} // namespace App

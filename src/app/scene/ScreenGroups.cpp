#include "app/scene/ScreenGroups.h"

#include "app/scene/SceneLinks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemedGraphic.h"
#include "views/widgets/LocalizedText.h"
#include "views/widgets/Look.h"
#include "views/widgets/MessageDialogView.h"
#include "views/widgets/MessageOverlayControl.h"

namespace App {
namespace {

using Platform::GameObject;
using Platform::UiBuilder;
using Platform::Vec2;
using ColorId = ColorTheme::ColorId;
namespace Look = Vesk::Look;

// Above every screen, the player's popups included.
constexpr int MessageSortingOrder = 100;
constexpr float DialogWidth = 312;

void Theme(GameObject& object, ColorId colour) {
    object.AddComponent<ColorThemes::ThemedGraphic>(ColorThemes::ThemedGraphic::Settings{colour});
}

// A dimmed screen with a card in its middle: the message, and OK at its lower right. The dim takes every
// pointer, so nothing under the dialog can be touched while it is up.
void BuildMessageOverlay(Platform::Scene& scene) {
    auto& canvas = UiBuilder::CreateCanvas(scene, "Message Overlay");
    canvas.SetSortingOrder(MessageSortingOrder);
    GameObject& root = canvas.Object();
    root.AddComponent<Platform::Image>();
    Theme(root, ColorId::Overlay);

    auto& card = UiBuilder::CreateAnchored(root, "Dialog", {0.5f, 0.5f}, {DialogWidth, Look::Grid * 20});
    card.Object().AddComponent<Platform::Image>()->SetCornerRadius(Look::CornerRadius * 2);
    Theme(card.Object(), ColorId::ItemBack);

    auto& words = UiBuilder::CreateStretched(card.Object(), "Message",
                                             {Look::Grid * 3, Look::Grid * 3, Look::Grid * 3, Look::Grid * 9});
    auto& text = *words.Object().AddComponent<Platform::Text>(Platform::TextStyle{
        .size = Look::BodyTextSize, .wrap = Platform::TextWrap::Wrap, .overflow = Platform::TextOverflow::Ellipsis});
    text.SetRaycastTarget(false);
    Theme(words.Object(), ColorId::Font);

    auto& ok = UiBuilder::CreateAnchored(card.Object(), "OK", {1, 0}, {Look::Grid * 12, Look::TouchTarget},
                                         {-Look::Grid * 2, Look::Grid * 2});
    ok.SetPivot({1, 0});
    ok.Object().AddComponent<Platform::Image>()->SetCornerRadius(Look::CornerRadius);
    Theme(ok.Object(), ColorId::PrimaryButton);
    auto& button = *ok.Object().AddComponent<Platform::Button>();
    auto& label = UiBuilder::CreateStretched(ok.Object(), "Label");
    auto& okText =
        *label.Object().AddComponent<Platform::Text>(Platform::TextStyle{.size = Look::BodyTextSize,
                                                                         .weight = Platform::FontWeight::SemiBold,
                                                                         .alignment = Platform::Alignment::MiddleCenter,
                                                                         .wrap = Platform::TextWrap::NoWrap,
                                                                         .overflow = Platform::TextOverflow::Ellipsis});
    label.Object().AddComponent<LocalizedText>(LocalizedText::Settings{.key = "common.ok"});
    okText.SetRaycastTarget(false);
    Theme(label.Object(), ColorId::SelectionFont);

    auto dialog = card.Object().AddComponent<Vesk::Views::MessageDialogView>(RefTo(text));
    button.onClick.Add(dialog, [view = dialog.get()] { view->OnOkButtonClicked(); });
    // On an object of its own that stays active, so that it hears messages while its canvas is off.
    scene.CreateObject("Messages")->AddComponent<Vesk::Views::MessageOverlayControl>(RefTo(canvas), dialog);
}

} // namespace

UiManager& ScreenGroups::Build(Platform::Scene& scene, UiManager::Groups groups) {
    BuildMessageOverlay(scene);
    return *scene.CreateObject("Screen Groups")->AddComponent<UiManager>(std::move(groups));
}

} // namespace App

#include "app/scene/ScreenGroups.h"

#include "app/scene/SceneLinks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemeElement.h"
#include "theme/ThemeGroup.h"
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

// A dimmed screen with a card in its middle: the message, and OK at its lower right. The dim takes every
// pointer, so nothing under the dialog can be touched while it is up.
void BuildMessageOverlay(Platform::Scene& scene) {
    auto& canvas = UiBuilder::CreateCanvas(scene, "Message Overlay");
    canvas.SetSortingOrder(MessageSortingOrder);
    GameObject& root = canvas.Object();
    auto& dim = *root.AddComponent<Platform::Image>();

    auto& card = UiBuilder::CreateAnchored(root, "Dialog", {0.5f, 0.5f}, {DialogWidth, Look::Grid * 20});
    auto& cardBack = *card.Object().AddComponent<Platform::Image>();
    cardBack.SetCornerRadius(Look::CornerRadius * 2);

    auto& words = UiBuilder::CreateStretched(card.Object(), "Message",
                                             {Look::Grid * 3, Look::Grid * 3, Look::Grid * 3, Look::Grid * 9});
    auto& text = *words.Object().AddComponent<Platform::Text>(Platform::TextStyle{
        .size = Look::BodyTextSize, .wrap = Platform::TextWrap::Wrap, .overflow = Platform::TextOverflow::Ellipsis});
    text.SetRaycastTarget(false);

    auto& ok = UiBuilder::CreateAnchored(card.Object(), "OK", {1, 0}, {Look::Grid * 12, Look::TouchTarget},
                                         {-Look::Grid * 2, Look::Grid * 2});
    ok.SetPivot({1, 0});
    auto& okBack = *ok.Object().AddComponent<Platform::Image>();
    okBack.SetCornerRadius(Look::CornerRadius);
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
    // The card is an item with its text; the dim and the button take colours of their own. Both follow the
    // theme as it loads, whether or not the dialog is up.
    card.Object().AddComponent<ThemeElement>(ThemeElement::Slots{.itemBack = RefTo(cardBack), .text = RefTo(text)});
    root.AddComponent<ThemeGroup>(std::vector<ThemeGroup::ElementsGroup>{
        {ColorId::Overlay, {RefTo(dim)}},
        {ColorId::PrimaryButton, {RefTo(okBack)}},
        {ColorId::SelectionFont, {RefTo(okText)}},
    });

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

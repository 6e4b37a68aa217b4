/*
 * Lays two bands over a scroll view, one along each end, and ties both to a single ShadowScrollUI
 * on the holder. A press on a band runs that component's start operation for the band's direction,
 * and releasing or disabling the band runs the matching end. The bands are made first, then the
 * hints that refer to them, then the press handlers that refer to the hints, so the order in Add
 * matters.
 */
#include "app/scene/ScrollHints.h"

#include "app/scene/SceneLinks.h"

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemedGraphic.h"
#include "views/widgets/EnableOnPointerDown.h"
#include "views/widgets/Icons.h"
#include "views/widgets/Look.h"

#include <utility>

namespace App::ScrollHints {
namespace {

using ColorId = ColorTheme::ColorId;
namespace Look = Vesk::Look;

constexpr float BandHeight = Look::Grid * 4;

enum class Edge { Top, Bottom };

// Turns pressing and releasing its object into the hints' start and end of a scroll.
class HoldToScroll : public Platform::Component,
                     public Platform::IPointerDownHandler,
                     public Platform::IPointerUpHandler {
public:
    using Action = void (ShadowScrollUI::*)();
    // Both actions must belong to one direction, since the second ends what the first began.
    HoldToScroll(Platform::Ref<ShadowScrollUI> hints, Action pressed, Action released)
        : _hints(std::move(hints)), _pressed(pressed), _released(released) {}
    void OnPointerDown(Platform::PointerEventData&) override { Run(_pressed); }
    void OnPointerUp(Platform::PointerEventData&) override { Run(_released); }

protected:
    // A band hidden while held, as at the end of the content, must not leave the view scrolling.
    void OnDisable() override { Run(_released); }

private:
    // The handle is weak, so an event that arrives after the hints are gone does nothing. The
    // released action can run with no press before it, as when an idle band is disabled, or a
    // second time after a normal release.
    void Run(Action action) {
        if (ShadowScrollUI* hints = _hints.Get()) (hints->*action)();
    }
    Platform::Ref<ShadowScrollUI> _hints;
    Action _pressed;
    Action _released;
};

void Theme(Platform::GameObject& object, ColorId colour, Platform::Colour scale) {
    object.AddComponent<ColorThemes::ThemedGraphic>(ColorThemes::ThemedGraphic::Settings{colour, true, scale});
}

Platform::GameObject& AddBand(Platform::GameObject& holder, const std::string& name, Edge edge, ColorId surface) {
    // One number serves as anchor and pivot: 1 pins the band's top edge to the holder's top, 0 its
    // bottom edge to the holder's bottom, so either band lies inside the holder. With the x
    // anchors at 0 and 1, a width delta of 0 means full width.
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    Platform::RectTransform& band = Platform::UiBuilder::CreateRect(holder, name);
    band.SetAnchors({0, y}, {1, y});
    band.SetPivot({0.5f, y});
    band.SetSizeDelta({0, BandHeight});
    band.Object().AddComponent<Platform::Image>();
    // Nearly opaque, so that the rows passing under it read as going on beyond it.
    Theme(band.Object(), surface, {1, 1, 1, 0.92f});

    Platform::RectTransform& pressed = Platform::UiBuilder::CreateStretched(band.Object(), "Pressed");
    // Neither this layer nor the icon takes the pointer, so a press lands on the band, which
    // carries the handlers.
    pressed.Object().AddComponent<Platform::Image>()->SetRaycastTarget(false);
    Theme(pressed.Object(), ColorId::Font, {1, 1, 1, 0.1f});
    band.Object().AddComponent<EnableOnPointerDown>(RefTo(pressed.Object()));

    Platform::RectTransform& glyph =
        Platform::UiBuilder::CreateAnchored(band.Object(), "Icon", {0.5f, 0.5f}, Platform::Vec2(Look::IconSize));
    auto& icon = *glyph.Object().AddComponent<Platform::Icon>();
    icon.SetCodePoint(edge == Edge::Top ? Vesk::Icons::ChevronUp : Vesk::Icons::ChevronDown);
    icon.SetRaycastTarget(false);
    Theme(glyph.Object(), ColorId::Icon, {1, 1, 1, 1});
    return band.Object();
}

} // namespace

ShadowScrollUI& Add(Platform::GameObject& holder, Platform::ScrollView& view, ColorId surface) {
    Platform::GameObject& up = AddBand(holder, UpName, Edge::Top, surface);
    Platform::GameObject& down = AddBand(holder, DownName, Edge::Bottom, surface);
    auto hints = holder.AddComponent<ShadowScrollUI>(RefTo(view), RefTo(up), RefTo(down));
    up.AddComponent<HoldToScroll>(hints, &ShadowScrollUI::StartScrollUp, &ShadowScrollUI::EndScrollUp);
    down.AddComponent<HoldToScroll>(hints, &ShadowScrollUI::StartScrollDown, &ShadowScrollUI::EndScrollDown);
    return *hints;
}

} // namespace App::ScrollHints

#include "app/scene/StatusBar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/IconSprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "status/bar/BatteryMeter.h"
#include "status/bar/CellMeter.h"
#include "status/bar/Clock.h"
#include "status/bar/InfoBar.h"
#include "status/bar/WifiMeter.h"
#include "theme/ThemedGraphic.h"
#include "views/widgets/Look.h"

#include <vector>

namespace App {
namespace {

constexpr float IconSize = 16;
// The battery lies on its side, so its glyph takes a larger square to stand as tall as the others.
constexpr float BatterySize = 24;
// Drawn at three times their size, so that they stay crisp on dense screens.
constexpr int SpritePixels = 48;

void Themed(Platform::GameObject& object) {
    object.AddComponent<ColorThemes::ThemedGraphic>(
        ColorThemes::ThemedGraphic::Settings{.themeColorId = ColorTheme::ColorId::Font});
}

// Each element's root is a rect in the bar's row, `width` units wide.
void Size(Platform::GameObject& object, float width, float flexible = 0) {
    object.AddComponent<Platform::RectTransform>();
    auto& element = *object.AddComponent<Platform::LayoutElement>();
    element.SetPreferredSize(Platform::Axis::Horizontal, width);
    element.SetPreferredSize(Platform::Axis::Vertical, StatusBar::Height);
    element.SetFlexibleSize(Platform::Axis::Horizontal, flexible);
}

std::shared_ptr<Platform::Text> CaptionText(Platform::GameObject& object, Platform::Alignment alignment) {
    auto text = object.AddComponent<Platform::Text>();
    text->SetFontSize(Vesk::Look::CaptionTextSize);
    text->SetWeight(Platform::FontWeight::Medium);
    text->SetAlignment(alignment);
    text->SetWrap(Platform::TextWrap::NoWrap);
    Themed(object);
    return text;
}

// An icon at the end of its element, its height centred.
std::shared_ptr<Platform::Image> PlainIcon(Platform::GameObject& parent, const char* name, float size = IconSize) {
    auto& rect = Platform::UiBuilder::CreateAnchored(parent, name, {1, 0.5f}, Platform::Vec2(size));
    return rect.Object().AddComponent<Platform::Image>();
}

std::shared_ptr<Platform::Image> IconImage(Platform::GameObject& parent, const char* name, float size = IconSize) {
    auto image = PlainIcon(parent, name, size);
    Themed(image->Object());
    return image;
}

std::vector<Platform::Sprite> Sprites(std::initializer_list<const char*> names) {
    std::vector<Platform::Sprite> sprites;
    for (const char* name : names) sprites.push_back(Platform::IconSprite::Render(name, SpritePixels));
    return sprites;
}

void ClockElement(Platform::GameObject& root) {
    Size(root, 48, 1);
    root.AddComponent<Clock>(CaptionText(root, Platform::Alignment::MiddleLeft));
}

// The level bar is a battery lying on its side, filled from the left, over a faint one of the same shape.
void BatteryElement(Platform::GameObject& root) {
    Size(root, 64);
    const auto body = Platform::IconSprite::Render("battery_full", SpritePixels, Platform::QuarterTurns::One);
    auto track = PlainIcon(root, "Track", BatterySize);
    track->SetSprite(body);
    // Grey reads on both themes' backgrounds.
    track->SetColour({0.5f, 0.5f, 0.5f, 0.35f});
    auto level = IconImage(root, "Level", BatterySize);
    auto& percent = Platform::UiBuilder::CreateStretched(root, "Percent", {0, BatterySize, 0, 0});
    auto text = CaptionText(percent.Object(), Platform::Alignment::MiddleRight);
    root.AddComponent<BatteryMeter>(
        BatteryMeter::Parts{.chargeSprite = Platform::IconSprite::Render("battery_charging_full", SpritePixels,
                                                                         Platform::QuarterTurns::One),
                            .defaultSprite = body,
                            .scaleImage = level,
                            .percentText = text});
}

void WifiElement(Platform::GameObject& root) {
    Size(root, IconSize + 4);
    auto icon = IconImage(root, "Icon");
    // Levels 0 to 3 of four: none, a quarter, three quarters and all of the bars.
    root.AddComponent<WifiMeter>(SignalIcon{
        icon, Sprites({"signal_wifi_0_bar", "network_wifi_1_bar", "network_wifi_3_bar", "signal_wifi_4_bar"})});
}

void CellElement(Platform::GameObject& root) {
    Size(root, IconSize + 4);
    auto icon = IconImage(root, "Icon");
    root.AddComponent<CellMeter>(
        SignalIcon{icon, Sprites({"signal_cellular_null", "signal_cellular_alt_1_bar", "signal_cellular_alt_2_bar",
                                  "signal_cellular_alt", "signal_cellular_4_bar"})});
}

} // namespace

Platform::RectTransform& StatusBar::Build(Platform::GameObject& parent) {
    auto& bar = Platform::UiBuilder::CreateAnchored(parent, "Status Bar", {0, 1}, {0, Height});
    bar.SetAnchors({0, 1}, {1, 1});
    auto& row = *bar.Object().AddComponent<Platform::HorizontalLayoutGroup>();
    row.SetPadding({Vesk::Look::Grid * 2, Vesk::Look::Grid * 2, 0, 0});
    row.SetSpacing(Vesk::Look::Grid / 2);
    row.SetChildAlignment(Platform::Alignment::MiddleLeft);
    row.SetControlChildSize(Platform::Axis::Horizontal, true);
    row.SetControlChildSize(Platform::Axis::Vertical, true);
    bar.Object().AddComponent<InfoBar>(InfoBar::Templates{ClockElement, BatteryElement, WifiElement, CellElement});
    return bar;
}

} // namespace App

/*
 * Tests how scene graphics take their colours from the light and dark themes and follow the
 * preference. The fixture hangs graphics under one root, gives them a colour to start from, and
 * records which themes the manager loads and how often the bus announces a preference change.
 * Components are added before scene.Load(); after it a test changes the preference through
 * Preferences().SetTheme() and compares colours with Light() or Dark(). Where no Frame() stands
 * between the change and the expectation, the recolouring has to happen inside SetTheme() itself.
 */
#include "LogRecorder.h"
#include "ThemeScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "theme/NightModeToggle.h"
#include "theme/PlayerThemeColor.h"
#include "theme/ThemeElement.h"
#include "theme/ThemeGroup.h"
#include "theme/ThemeManager.h"
#include "theme/ThemedGraphic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ColorThemes::ThemedGraphic;
using Id = ColorTheme::ColorId;
using Platform::Colour;
using Platform::Graphic;
using Platform::Image;
using Vesk::Models::ThemePreferenceChanged;
using Vesk::Models::ThemeType;

namespace {

// A colour no theme has, so that a graphic left alone shows.
constexpr Colour SceneColour{0.5f, 0.25f, 0.75f, 1};

class ThemedElementsTest : public ThemeScene {
protected:
    ThemedElementsTest() {
        Bus().On<ThemePreferenceChanged>(_countChanges);
        root = scene.CreateObject("Screen");
    }
    // The handler's lambda captures this, so it has to leave the bus before the members it writes
    // to are destroyed; a destructor body runs ahead of that.
    ~ThemedElementsTest() override { Bus().Off<ThemePreferenceChanged>(_countChanges); }

    template <class T = Image> std::shared_ptr<T> AddGraphic(const std::string& name) {
        auto graphic = scene.CreateObject(name, root.get())->AddComponent<T>();
        graphic->SetColour(SceneColour);
        return graphic;
    }
    // The listener is attached before the test calls scene.Load(), so loads also holds the
    // manager's first load.
    ThemeManager& AddManager() {
        auto manager = scene.CreateObject("Theme Manager")->AddComponent<ThemeManager>();
        manager->OnThemeLoad.Add([this](const ColorTheme& theme) { loads.push_back(theme.themeName); });
        return *manager;
    }

    // Dereferences the stored pointer, so it must not be called while a test has taken the light
    // theme out of Themes().
    const ColorTheme& Light() { return *Themes().lightTheme; }
    const ColorTheme& Dark() { return *Themes().darkTheme; }

    std::shared_ptr<Platform::GameObject> root;
    std::vector<std::string> loads;
    int preferenceChanges = 0;

private:
    Wendle::Signals::Handler<ThemePreferenceChanged> _countChanges{
        [this](const ThemePreferenceChanged&) { ++preferenceChanges; }};
};

TEST_F(ThemedElementsTest, EveryElementTakesThePreferredThemeAndFollowsEachChangeAtOnce) {
    Preferences().SetTheme(ThemeType::Dark);
    // Created before the manager: it finds the manager not yet loaded, and is coloured by its first load.
    auto text = AddGraphic<Platform::Text>("Title");
    auto icon = AddGraphic("Icon");
    auto untouched = AddGraphic("Back");
    root->AddComponent<ThemeElement>(ThemeElement::Slots{.icon = icon, .text = text});
    AddManager();
    auto first = AddGraphic("First"), second = AddGraphic("Second"), third = AddGraphic("Third");
    auto gone = AddGraphic("Gone");
    // The graphic destroyed below sits between two live ones on purpose: third is coloured only if
    // the group goes on past the gap.
    root->AddComponent<ThemeGroup>(std::vector<ThemeGroup::ElementsGroup>{
        {Id::Warning, {first}}, {Id::Selection, {second, Platform::Ref<Graphic>(gone), third}}});
    gone->Object().Destroy();
    auto seekBar = AddGraphic("Seek bar");
    // The scale multiplies the font colour channel by channel, so {1, 1, 1, 0.5} keeps the hue and
    // halves the alpha: a font alpha of 1 becomes 0.5.
    seekBar->Object().AddComponent<PlayerThemeColor>(
        PlayerThemeColor::Settings{.themeColorId = Id::Font, .useScaleColor = true, .scaleColor = {1, 1, 1, 0.5f}});
    auto badge = AddGraphic("Badge");
    badge->Object().AddComponent<ThemedGraphic>(ThemedGraphic::Settings{.themeColorId = Id::Overlay});

    LogRecorder log;
    scene.Load();
    Frame(); // the gone graphic is destroyed, and the player colour starts

    auto expectTheme = [&](const ColorTheme& theme) {
        EXPECT_EQ(text->GetColour(), theme.fontColor);
        EXPECT_EQ(icon->GetColour(), theme.iconColor);
        EXPECT_EQ(untouched->GetColour(), SceneColour) << "an unassigned slot is left alone";
        EXPECT_EQ(first->GetColour(), theme.warningColor);
        EXPECT_EQ(second->GetColour(), theme.selectionColor);
        EXPECT_EQ(third->GetColour(), theme.selectionColor) << "a missing graphic does not stop the group";
        const Colour halfFont{theme.fontColor.x, theme.fontColor.y, theme.fontColor.z, theme.fontColor.w * 0.5f};
        EXPECT_EQ(seekBar->GetColour(), halfFont);
        EXPECT_EQ(badge->GetColour(), theme.overlayColor);
    };
    expectTheme(Dark());
    EXPECT_EQ(loads, std::vector<std::string>{"Dark"});

    // The first load may already have warned about the missing graphic, so only lines logged from
    // here on are counted. One further application must then give exactly one warning.
    const size_t warningsBefore = log.lines.size();
    Preferences().SetTheme(ThemeType::Light);
    // No Frame() runs before this check, so a component that waited for its next update to
    // recolour would fail here.
    expectTheme(Light());
    EXPECT_EQ(loads, (std::vector<std::string>{"Dark", "Light"}));
    int warnings = 0;
    for (size_t i = warningsBefore; i < log.lines.size(); ++i)
        warnings += log.lines[i].text == "[ThemeGroup] Graphic element is missing." &&
                    log.lines[i].level == Platform::LogLevel::Warning;
    EXPECT_EQ(warnings, 1) << "once per missing graphic and application";

    Preferences().SetTheme(ThemeType::Light);
    EXPECT_EQ(loads.size(), 2u) << "the value already held is no change";
}

TEST_F(ThemedElementsTest, AThemedWidgetKeepsItsThemeColourThroughItsStateTints) {
    AddManager();
    auto face = AddGraphic("Play");
    auto& button = *face->Object().AddComponent<Platform::Button>();
    // The themed graphic shares its object with a button that tints the same face. The theme
    // colour therefore has to reach the button's BaseColour() as well as the graphic.
    face->Object().AddComponent<ThemedGraphic>(ThemedGraphic::Settings{.themeColorId = Id::PrimaryButton});
    scene.Load();
    Frame();
    EXPECT_EQ(button.BaseColour(), Light().primaryButtonColor);
    EXPECT_EQ(face->GetColour(), Light().primaryButtonColor);

    Preferences().SetTheme(ThemeType::Dark);
    EXPECT_EQ(face->GetColour(), Dark().primaryButtonColor) << "at once, not after a fade";
    // Gives the button a frame to apply its tint. Had only the graphic been recoloured, the tint
    // would be worked out from the light base colour and undo the change.
    Frame();
    EXPECT_EQ(face->GetColour(), Dark().primaryButtonColor) << "the widget's own tint does not bring back the old one";
}

// No ThemeManager is added here, so the themed graphic must find its colour and follow the
// preference without one.
TEST_F(ThemedElementsTest, ADisabledThemedGraphicKeepsItsColourAndCatchesUpWhenEnabled) {
    auto badge = AddGraphic("Badge");
    auto themed = badge->Object().AddComponent<ThemedGraphic>(ThemedGraphic::Settings{.themeColorId = Id::ItemBack});
    scene.Load();
    themed->SetEnabled(false);
    Preferences().SetTheme(ThemeType::Dark);
    EXPECT_EQ(badge->GetColour(), Light().itemBackColor);
    themed->SetEnabled(true);
    EXPECT_EQ(badge->GetColour(), Dark().itemBackColor);
}

TEST_F(ThemedElementsTest, WithoutThemesTheManagerReportsThemAndTheElementsKeepTheirSceneColours) {
    // Removes one theme of the pair and leaves the dark one in place. The preference then asks for
    // dark, which still exists, yet the manager must not load it.
    const auto light = std::exchange(Themes().lightTheme, nullptr);
    auto text = AddGraphic<Platform::Text>("Title");
    auto& manager = AddManager();
    root->AddComponent<ThemeElement>(ThemeElement::Slots{.text = text});
    LogRecorder log;
    scene.Load();
    Preferences().SetTheme(ThemeType::Dark);
    // Put back once the calls under test are done, so that Light() can be dereferenced again.
    Themes().lightTheme = light;

    EXPECT_TRUE(log.Contains("Themes are missing!"));
    EXPECT_FALSE(manager.CurrentTheme());
    EXPECT_TRUE(loads.empty()) << "the manager does not follow the preference";
    EXPECT_EQ(text->GetColour(), SceneColour);
}

TEST_F(ThemedElementsTest, TheNightModeToggleSetsThePreferenceAndFollowsIt) {
    AddManager();
    auto switchObject = scene.CreateObject("Night mode", root.get());
    switchObject->AddComponent<Image>();
    auto toggle = switchObject->AddComponent<Platform::Toggle>();
    auto nightMode = switchObject->AddComponent<NightModeToggle>(toggle);
    // The lambda holds a raw pointer, so the toggle's listener does not share ownership of the
    // component; nightMode is passed separately as the listener's first argument.
    toggle->onValueChanged.Add(nightMode, [raw = nightMode.get()](bool on) { raw->OnToggle(on); });
    auto card = AddGraphic("Card");
    card->Object().AddComponent<ThemedGraphic>(ThemedGraphic::Settings{.themeColorId = Id::ItemBack});
    scene.Load();
    EXPECT_FALSE(toggle->IsOn());

    // One flip runs the whole circle: the toggle calls OnToggle(), the preference turns dark, the
    // manager loads the theme, the card is recoloured, and the switch hears of the change it
    // caused. The count of 1 below shows that the circle ends there.
    toggle->SetIsOn(true);
    EXPECT_EQ(Preferences().ColorThemeType(), ThemeType::Dark);
    EXPECT_EQ(preferenceChanges, 1) << "the toggle's own echo is no second change";
    EXPECT_EQ(loads, (std::vector<std::string>{"Light", "Dark"}));
    EXPECT_EQ(card->GetColour(), Dark().itemBackColor);
    EXPECT_TRUE(toggle->IsOn());

    Preferences().SetTheme(ThemeType::Light); // changed elsewhere, say by a restored preference
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(preferenceChanges, 2);

    nightMode->SetEnabled(false);
    // The toggle was left off by the light preference above, so staying off under a dark one shows
    // that the disabled component ignored the change.
    Preferences().SetTheme(ThemeType::Dark);
    EXPECT_FALSE(toggle->IsOn()) << "a disabled switch does not follow";
}

} // namespace

/*
 * Drives the player's screen through mouse events injected into a running app, and checks both
 * what the scene shows and what the models hold. StartApp comes first in a test, since the lookups
 * walk the app's live scene and throw when a name is missing. Objects are found by name, PointOf
 * turns a rect into a window point, and Press, MoveTo and Release each step the app so that the
 * input is handled before the next check. What may take longer, such as loading, seeking or
 * opening a popup, is polled with StepUntil.
 */
#include "MediaHost.h"
#include "RunningApp.h"

#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/PreferencesModel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "theme/ThemesModel.h"
#include "views/home/MediaItemView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

using Platform::GameObject;
using Platform::Vec2;
using Vesk::Models::PlayerModel;

// A media host on loopback with three cards: a walk, described by a media-info document with two qualities and a
// preview sheet; a photo; and a clip whose file is missing. The media are made by the test. Everything the test
// does on screen it does with the mouse, through the real window's input.
class PlayerScreenJourney : public ::testing::Test {
protected:
    static constexpr int Width = 1280, Height = 720;

    PlayerScreenJourney() {
        _host.AddWalk(300, 30);
        _host.AddPicture("photo.png", 320, 180);
        // Three cards, the count StartApp waits for; Card later finds them by these titles.
        _host.ServeFeed({MediaHost::WalkCard(),
                         R"({"title": "Square", "type": "image", "sources": [{"url": "{0}/media/photo.png"}]})",
                         R"({"title": "Lost clip", "type": "video", "sources": [{"url": "{0}/media/lost.mov"}]})"});
    }

    std::unique_ptr<RunningApp> StartApp() {
        auto app = std::make_unique<RunningApp>(_host.Settings(), std::function<void(Wendle::DI::Injector&)>{},
                                                Platform::Extent{Width, Height});
        // Both halves matter: the model can hold the items before any card view is in the scene,
        // and the tests click on the views. It is an EXPECT because gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(app->StepUntil([&] { return app->Items().size() == 3 && !CardsOnScreen(*app).empty(); }))
            << "the home feed loads";
        return app;
    }

    // The object at the end of a path of names from a root of the scene, or null.
    static GameObject* Find(RunningApp& app, std::initializer_list<const char*> path) {
        // Null here means that no name has been matched yet, so the first name is looked for among
        // the scene's roots and the later ones among children.
        GameObject* found = nullptr;
        for (const char* name : path) {
            if (!found) {
                for (const auto& root : app.Host().GetScene().Roots())
                    if (root->Name() == name) found = root.get();
            } else {
                found = found->FindChild(name);
            }
            // Stopping at the first miss keeps the next name from being looked for among the
            // roots, as null would otherwise send it there. Being found says nothing of being
            // shown: inactive objects are returned as well.
            if (!found) return nullptr;
        }
        return found;
    }
    // Throws where Find gives null, so callers can use the result at once and gtest reports a
    // wrong path as a failed test. Inside a StepUntil condition it also means that the object must
    // exist already, even if it is still hidden.
    static GameObject& Control(RunningApp& app, std::initializer_list<const char*> path) {
        GameObject* found = Find(app, path);
        if (!found) throw std::runtime_error("no such object on the player's screen");
        return *found;
    }
    static GameObject& Hud(RunningApp& app) { return Control(app, {"Player Screen", "Player HUD"}); }
    static GameObject& FooterControl(RunningApp& app, const char* name) {
        return Control(app, {"Player Screen", "Player HUD", "Controls", "Footer", "Controls", name});
    }
    static GameObject& SettingsRow(RunningApp& app, const char* row) {
        return Control(app, {"Player Screen", "Player HUD", "Settings Popup", "Settings Sheet", row});
    }
    static GameObject& Option(RunningApp& app, const char* row, const char* option) {
        return *SettingsRow(app, row).FindChild("Options")->FindChild(option);
    }
    static std::vector<MediaItemView*> CardsOnScreen(RunningApp& app) {
        return app.Host().GetScene().FindObjectsOfType<MediaItemView>();
    }
    // Matches the whole text of any label inside a card, and the first card that has it wins, so
    // titles in the feed must differ.
    static GameObject& Card(RunningApp& app, const std::string& title) {
        for (MediaItemView* card : CardsOnScreen(app))
            for (Platform::Text* text : card->Object().GetComponentsInChildren<Platform::Text>())
                if (text->GetText() == title) return card->Object();
        throw std::runtime_error("no card " + title);
    }

    // A point of an object's rect, as fractions of it, in pixels from the bottom-left corner of the window.
    static Vec2 PointOf(const GameObject& object, Vec2 fraction = {0.5f, 0.5f}) {
        // Corners 0 and 2 are opposite ones, the low and the high. For a rect from (100, 20) to
        // (500, 40), the fraction {0.75, 0.5} gives (400, 30).
        const auto corners = object.GetComponent<Platform::RectTransform>()->WorldCorners();
        const Vec2 low(corners[0]), high(corners[2]);
        return low + (high - low) * fraction;
    }
    static void MoveTo(RunningApp& app, Vec2 point) {
        app.Host().Inject(Platform::MouseMoveEvent{point});
        app.Host().Step();
    }
    // The button event carries no position, so the pointer has to be moved to the point first.
    static void Press(RunningApp& app, Vec2 point) {
        MoveTo(app, point);
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
        app.Host().Step();
    }
    // Lets go wherever the pointer was last moved, which is how a drag ends away from its press.
    static void Release(RunningApp& app) {
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
        app.Host().Step();
    }
    static void Click(RunningApp& app, const GameObject& object) {
        // Laid out and drawn once more, so that the object stands where it is shown.
        app.Host().Step();
        Press(app, PointOf(object));
        Release(app);
    }

    std::shared_ptr<PlayerModel> Player(RunningApp& app) { return app.Get<PlayerModel>(); }

private:
    // Each test gets a fixture, and so a host, of its own. The app is local to the test's body and
    // goes first, so the host outlives everything that loads from it.
    MediaHost _host;
};

TEST_F(PlayerScreenJourney, AVideoIsPausedSeekedWithItsPreviewSwitchedInQualityAndShapeAndLeft) {
    const auto app = StartApp();
    const auto player = Player(*app);
    Click(*app, Card(*app, "Evening walk"));
    // Playing is waited for as well as the screen, because the button clicked later is a toggle
    // and pauses only a walk that has started.
    ASSERT_TRUE(app->StepUntil([&] { return Hud(*app).ActiveInHierarchy() && player->IsPlaying; }))
        << "the player's screen shows once the walk plays";
    EXPECT_EQ(Control(*app, {"Player Screen", "Player HUD", "Controls", "Top", "Header", "Title", "Title Text"})
                  .GetComponent<Platform::Text>()
                  ->GetText(),
              "Evening walk");
    GameObject& compass = Control(*app, {"Player Screen", "Player HUD", "Controls", "Top", "Compass"});
    EXPECT_FALSE(compass.ActiveSelf()) << "a flat medium has no front to lose";

    EXPECT_TRUE(FooterControl(*app, "Mute").ActiveSelf());
    // A control grows a little while the mouse is over it.
    MoveTo(*app, PointOf(FooterControl(*app, "Gyro")));
    // MoveTo steps the app once and nothing is polled here, so the growth must be complete within
    // that one step, as must the shrinking below.
    EXPECT_FLOAT_EQ(FooterControl(*app, "Gyro").GetTransform().LocalScale().x, 1.05f);
    MoveTo(*app, PointOf(FooterControl(*app, "Play Pause")));
    EXPECT_FLOAT_EQ(FooterControl(*app, "Gyro").GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(FooterControl(*app, "Play Pause").GetTransform().LocalScale().x, 1.05f);

    // While paused, progress changes only through the seek, which keeps the checks below steady.
    Click(*app, FooterControl(*app, "Play Pause"));
    ASSERT_TRUE(app->StepUntil([&] { return !player->IsPlaying; })) << "the button pauses";

    // Held on the bar, the handle shows the preview of its place; let go, the walk is sought there.
    GameObject& bar = Control(*app, {"Player Screen", "Player HUD", "Controls", "Footer", "Seek Row", "Seek Bar"});
    GameObject& preview = *bar.FindChild("Seek Preview");
    // Pressed at 0.3 but let go at 0.75, so that the seek is shown to follow the release and not
    // the press.
    Press(*app, PointOf(bar, {0.3f, 0.5f}));
    MoveTo(*app, PointOf(bar, {0.75f, 0.5f}));
    EXPECT_TRUE(preview.ActiveSelf());
    ASSERT_TRUE(app->StepUntil([&] {
        return preview.FindChild("Picture")->GetComponent<Platform::Image>()->GetSprite().texture != nullptr;
    })) << "the preview sheet's frame shows";
    // Three quarters of a 30-second walk is 22.5 seconds, shown as whole seconds with the half
    // dropped.
    EXPECT_EQ(preview.FindChild("Time")->FindChild("Time Text")->GetComponent<Platform::Text>()->GetText(), "00:22");
    Release(*app);
    // Accepts 0.70 to 0.80, so a seek to the press's 0.3 would fail.
    ASSERT_TRUE(app->StepUntil([&] { return std::abs(player->PlaybackProgress - 0.75f) < 0.05f; }))
        << "sought to " << player->PlaybackProgress;
    EXPECT_TRUE(preview.ActiveSelf()) << "the preview stays while the player is paused";

    Click(*app, FooterControl(*app, "Play Pause"));
    ASSERT_TRUE(app->StepUntil([&] { return player->IsPlaying; }));
    EXPECT_TRUE(app->StepUntil([&] { return !preview.ActiveSelf(); }));

    // The other quality, from the settings' quality list; it resumes where the walk was. Back near the start
    // first, so that the walk cannot end meanwhile on a slow machine.
    Press(*app, PointOf(bar, {0.25f, 0.5f}));
    Release(*app);
    // The walk is playing now and moves on during the wait.
    ASSERT_TRUE(app->StepUntil([&] { return std::abs(player->PlaybackProgress - 0.25f) < 0.05f; }))
        << "sought to " << player->PlaybackProgress;
    Click(*app, FooterControl(*app, "Settings"));
    // ActiveInHierarchy takes the parents into account, so it becomes true only when the popup
    // around the row is open too.
    ASSERT_TRUE(app->StepUntil([&] { return SettingsRow(*app, "Quality Row").ActiveInHierarchy(); }));
    Click(*app, SettingsRow(*app, "Quality Row"));
    GameObject& list = Control(*app, {"Player Screen", "Player HUD", "Quality Popup", "Quality Sheet", "Quality List"});
    ASSERT_TRUE(app->StepUntil([&] { return list.ActiveInHierarchy() && list.Children().size() == 2; }));
    // Read before the click, since the switch of source may disturb the progress.
    const float before = player->PlaybackProgress;
    Click(*app, *list.Children()[1]);
    ASSERT_TRUE(app->StepUntil([&] { return player->CurrentQualityLevel() == 1; })) << "the 180p source is chosen";
    EXPECT_FALSE(list.ActiveInHierarchy()) << "the choice closes the popups";
    // The level alone tells only which source was chosen; the frame width tells that pictures from
    // it have arrived.
    ASSERT_TRUE(app->StepUntil([&] { return player->IsPlaying && player->FrameWidth == 160; }));
    // Playback goes on around the switch, hence the loose limit. Starting over from 0 would be
    // about 0.25 off and still fail.
    EXPECT_NEAR(player->PlaybackProgress, before, 0.1f) << "it resumes at the same place";

    // The display type and the frame packing, from the settings sheet.
    const auto display = app->Get<Vesk::Models::DisplayModel>();
    // Opened again, because choosing a quality closed the popups.
    Click(*app, FooterControl(*app, "Settings"));
    ASSERT_TRUE(app->StepUntil([&] { return SettingsRow(*app, "Display Row").ActiveInHierarchy(); }));
    EXPECT_TRUE(SettingsRow(*app, "Volume Row").ActiveSelf());
    Click(*app, Option(*app, "Display Row", "360"));
    EXPECT_TRUE(app->StepUntil([&] { return display->CurrentDisplayType() == DisplayType::D360; }));
    // Checked without another step, so the compass must have followed by the time the model's
    // change is seen.
    EXPECT_TRUE(compass.ActiveSelf()) << "the compass comes with the sphere";
    Click(*app, Option(*app, "Display Row", "Curved"));
    EXPECT_TRUE(app->StepUntil([&] { return display->CurrentDisplayType() == DisplayType::Curved; }));
    EXPECT_FALSE(compass.ActiveSelf());
    Click(*app, Option(*app, "Packing Row", "Top Bottom"));
    EXPECT_TRUE(app->StepUntil([&] { return display->StereoPacking() == Vesk::Data::StereoPacking::TopBottom; }));
    EXPECT_TRUE(Option(*app, "Packing Row", "Top Bottom").FindChild("Selected")->ActiveSelf());
    Click(*app,
          Control(*app, {"Player Screen", "Player HUD", "Settings Popup", "Settings Sheet", "Title Row", "Close"}));
    ASSERT_TRUE(app->StepUntil([&] { return !SettingsRow(*app, "Display Row").ActiveInHierarchy(); }));

    Click(*app, Control(*app, {"Player Screen", "Player HUD", "Controls", "Top", "Header", "Back"}));
    EXPECT_TRUE(app->StepUntil([&] { return !player->HasMedia() && !Hud(*app).ActiveInHierarchy(); }))
        << "back leads home";
}

TEST_F(PlayerScreenJourney, APhotoShowsNoneOfThePlayingControls) {
    const auto app = StartApp();
    Click(*app, Card(*app, "Square"));
    // Only the screen is waited for, unlike with the walk: a photo has no playback to start.
    ASSERT_TRUE(app->StepUntil([&] { return Hud(*app).ActiveInHierarchy(); }));
    // Nor the sound's: a photo has none.
    for (const char* playing : {"Play Pause", "Time", "Mute"})
        EXPECT_FALSE(FooterControl(*app, playing).ActiveSelf()) << playing;
    EXPECT_FALSE(Control(*app, {"Player Screen", "Player HUD", "Controls", "Footer", "Seek Row"}).ActiveSelf());
    for (const char* kept : {"Gyro", "Settings", "VR"}) EXPECT_TRUE(FooterControl(*app, kept).ActiveSelf()) << kept;
    Click(*app, FooterControl(*app, "Settings"));
    ASSERT_TRUE(app->StepUntil([&] { return SettingsRow(*app, "Display Row").ActiveInHierarchy(); }));
    // ActiveSelf looks at the row's own switch. The sheet is open at this point, so the row is
    // hidden for the photo's sake and not by a closed parent.
    EXPECT_FALSE(SettingsRow(*app, "Volume Row").ActiveSelf());
}

TEST_F(PlayerScreenJourney, AFailedMediumIsToldInAPopupThatCloses) {
    const auto app = StartApp();
    Click(*app, Card(*app, "Lost clip"));
    // The popup hangs under a root of its own, apart from the player's screen, so it can show
    // while the HUD is hidden.
    GameObject& popup = Control(*app, {"Player Overlays", "Error Popup"});
    ASSERT_TRUE(app->StepUntil([&] { return popup.ActiveSelf(); }));
    EXPECT_FALSE(Hud(*app).ActiveInHierarchy()) << "home shows under the popup";
    EXPECT_EQ(popup.FindChild("Card Holder")
                  ->FindChild("Card")
                  ->FindChild("Title")
                  ->GetComponent<Platform::Text>()
                  ->GetText(),
              "Playback failed");
    // It wears the app's theme, and follows a change of it while it is up.
    GameObject& card = *popup.FindChild("Card Holder")->FindChild("Card");
    const auto themes = app->Get<Vesk::Models::ThemesModel>();
    const auto preferences = app->Get<Vesk::Models::PreferencesModel>();
    // The test starts from whichever theme is set and switches to the other, so it does not depend
    // on the default.
    const bool dark = preferences->ColorThemeType() == Vesk::Models::ThemeType::Dark;
    EXPECT_EQ(card.GetComponent<Platform::Image>()->GetColour(),
              (dark ? themes->darkTheme : themes->lightTheme)->itemBackColor);
    preferences->SetTheme(dark ? Vesk::Models::ThemeType::Light : Vesk::Models::ThemeType::Dark);
    // No step lies between the change and this check: the card must be recoloured within SetTheme
    // itself.
    EXPECT_EQ(card.GetComponent<Platform::Image>()->GetColour(),
              (dark ? themes->lightTheme : themes->darkTheme)->itemBackColor);
    Click(*app, *popup.FindChild("Card Holder")->FindChild("Card")->FindChild("Buttons")->FindChild("Close"));
    // Not polled, so the popup has to be gone within the steps that Click itself makes.
    EXPECT_FALSE(popup.ActiveSelf());
}

} // namespace

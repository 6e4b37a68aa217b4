/*
 * Checks the player's on-screen controls against a player model whose state the tests set by hand.
 * Some views react at once to a signal on the bus, such as the title and the footer, while others
 * are checked after a frame, such as the play icon and the time texts. The main fixture wires one
 * set of controls and loads the scene. Tests based directly on PlayerViewsScene add their own
 * views and must load the scene themselves once the fields are set.
 */
#include "PlayerViewsScene.h"

#include "views/player/CurrentVideoTitle.h"
#include "views/player/LoadingOverlayControl.h"
#include "views/player/PlayPauseButton.h"
#include "views/player/PlaybackTimeView.h"
#include "views/player/PlayerFooterUi.h"
#include "views/player/PlayerPanel.h"
#include "views/player/PlayerSpinnerControl.h"
#include "views/player/PlayerUiModeElement.h"

using namespace Platform;
using Vesk::Data::MediaType;

// Lengths count UTF-16 units. Up to 42 units a title stays as it is; from 43 on it keeps at most
// 40 and gains three dots, so a cut title is never longer than 43 units.
TEST(PlayerTitle, ALongTitleIsShortenedToFortyUnitsWithoutCuttingACharacter) {
    const std::string exact(42, 'a'), over(43, 'b');
    EXPECT_EQ(CurrentVideoTitle::Shorten(exact), exact);
    EXPECT_EQ(CurrentVideoTitle::Shorten(over), std::string(40, 'b') + "...");
    EXPECT_EQ(CurrentVideoTitle::Shorten(""), "");
    // Cyrillic letters are one unit each, though two bytes.
    std::string russian;
    // Forty-three letters take 86 bytes, so a cut that counted bytes would keep only 20 of them.
    for (int letter = 0; letter < 43; ++letter) russian += "ж";
    std::string fortyLetters;
    for (int letter = 0; letter < 40; ++letter) fortyLetters += "ж";
    EXPECT_EQ(CurrentVideoTitle::Shorten(russian), fortyLetters + "...");
    // A character of two units across the cut goes whole, before it.
    const std::string emoji = std::string(39, 'c') + "\U0001F600" + "ddd";
    // The title has 39 + 2 + 3 = 44 units, so it is cut. The fortieth unit is the first half of
    // the emoji, so the cut moves back to 39 rather than leave half a character.
    EXPECT_EQ(CurrentVideoTitle::Shorten(emoji), std::string(39, 'c') + "...");
    // Bytes that start no character count one unit each and are never split further.
    EXPECT_EQ(CurrentVideoTitle::Shorten(std::string(43, '\xFF')), std::string(40, '\xFF') + "...");
}

class PlayerControlsTest : public PlayerViewsScene {
protected:
    // The base set-up comes first because it provides the root. The scene is loaded last, when
    // every field is wired, so that the components start with their targets in place.
    void SetUp() override {
        PlayerViewsScene::SetUp();
        seekRow = root->AddChild("Seek Row");
        timeText = root->AddChild("Time");
        playButton = root->AddChild("Play");
        panel = root->AddChild("Panel")->AddComponent<PlayerPanel>();
        panel->videoControls = {seekRow, timeText};
        icon = playButton->AddComponent<Icon>();
        playPause = playButton->AddComponent<PlayPauseButton>();
        playPause->icon = icon;
        title = &AddText(*root, "Title");
        // The title component sits on the root, not on the text's object, so it goes on working
        // while the text is hidden.
        root->AddComponent<CurrentVideoTitle>()->textTitle = RefTo(*title);
        photoOnly = root->AddChild("Photo Only");
        nothingOnly = root->AddChild("Nothing Only");
        auto photoMode = root->AddChild("Photo Mode")->AddComponent<Vesk::Views::PlayerUiModeElement>();
        photoMode->targetUiElement = photoOnly;
        photoMode->activeForMedia = MediaType::Image;
        // Its medium is left at the default, with which the target shows only until a medium is
        // set.
        auto nothingMode = root->AddChild("Nothing Mode")->AddComponent<Vesk::Views::PlayerUiModeElement>();
        nothingMode->targetUiElement = nothingOnly;
        scene.Load();
        Step();
    }
    std::shared_ptr<GameObject> seekRow, timeText, playButton, photoOnly, nothingOnly;
    std::shared_ptr<PlayerPanel> panel;
    std::shared_ptr<Icon> icon;
    std::shared_ptr<PlayPauseButton> playPause;
    // Does not own the text; SetUp fills it before a test body runs.
    Text* title = nullptr;
};

TEST_F(PlayerControlsTest, WhatShowsFollowsTheKindOfMedium) {
    // The icons lie in the basic plane: three bytes of UTF-8.
    auto iconOf = [](char32_t codePoint) {
        // Builds the three bytes from the top 4, middle 6 and low 6 bits. U+20AC, for example,
        // gives E2 82 AC. It holds only for code points from U+0800 to U+FFFF.
        return std::string{static_cast<char>(0xE0 | (codePoint >> 12)),
                           static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (codePoint & 0x3F))};
    };
    EXPECT_EQ(title->GetText(), "");
    EXPECT_EQ(icon->GetText(), iconOf(playPause->stopSprite)) << "nothing to play";
    EXPECT_FALSE(seekRow->ActiveSelf());
    EXPECT_FALSE(photoOnly->ActiveSelf());
    EXPECT_TRUE(nothingOnly->ActiveSelf());

    player->IsPlayable = true;
    player->SetMedia(Medium(MediaType::Video, {"720p"}, "A walk"), true);
    Step();
    EXPECT_EQ(title->GetText(), "A walk");
    EXPECT_TRUE(seekRow->ActiveSelf());
    EXPECT_TRUE(timeText->ActiveSelf());
    EXPECT_FALSE(nothingOnly->ActiveSelf());
    EXPECT_EQ(icon->GetText(), iconOf(playPause->playSprite)) << "paused";
    // Changing the flag raises no signal here, so the icon is checked after a frame.
    player->IsPlaying = true;
    Step();
    EXPECT_EQ(icon->GetText(), iconOf(playPause->pauseSprite));

    // A photo neither plays nor seeks, whatever the player says of it.
    player->IsPlayable = false;
    player->SetMedia(Medium(MediaType::Image, {"photo"}, "A square"), false);
    Step();
    EXPECT_EQ(title->GetText(), "A square");
    EXPECT_FALSE(seekRow->ActiveSelf());
    EXPECT_FALSE(timeText->ActiveSelf());
    EXPECT_TRUE(photoOnly->ActiveSelf());
    // The test never sets IsPlaying back to false after the video, yet the stop icon must win
    // because the photo is not playable.
    EXPECT_EQ(icon->GetText(), iconOf(playPause->stopSprite));
}

TEST_F(PlayerControlsTest, TheTitleFollowsTheMediumAlsoWhileHidden) {
    root->FindChild("Title")->SetActive(false);
    player->SetMedia(Medium(MediaType::Video, {"720p"}, "Hidden walk"), true);
    // No frame is run before this check, so the title has to change while the medium is being set.
    EXPECT_EQ(title->GetText(), "Hidden walk");
}

TEST_F(PlayerControlsTest, PlayAndPauseIsAskedForBySignal) {
    auto& toggles = Record<Vesk::Events::TogglePlayPause>("toggle");
    // The button only sends the request; the handler is called directly, so no pointer or hit
    // testing is involved.
    playPause->OnClick();
    EXPECT_EQ(toggles.size(), 1u);
}

TEST_F(PlayerViewsScene, TheLoadingOverlayShowsWhileTheTheaterIsBusyOutsideVr) {
    auto overlay = root->AddChild("Overlay");
    auto spinner = root->AddChild("Spinner");
    // Each control lives on an object other than its target. If it sat on the target, hiding that
    // would switch off the control that has to show it again.
    root->AddChild("Loading")->AddComponent<LoadingOverlayControl>()->loadingObject = overlay;
    root->AddChild("Buffering")->AddComponent<PlayerSpinnerControl>()->targetObject = spinner;
    scene.Load();
    Step();
    EXPECT_FALSE(overlay->ActiveSelf());
    auto theater = Get<Vesk::Models::TheaterModel>();
    // Both loading states are raised together, so the first check covers both views; the steps
    // after it pull them apart.
    theater->SetPlaybackLoading(true);
    player->IsLoading = true;
    Step();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_TRUE(spinner->ActiveSelf());
    Get<Vesk::Models::UserViewModel>()->IsVrMode = true;
    Step();
    EXPECT_FALSE(overlay->ActiveSelf()) << "VR mode shows its own";
    EXPECT_TRUE(spinner->ActiveSelf());
    // The theater's own loading flag stays set, so the spinner is shown to follow the player
    // alone.
    player->IsLoading = false;
    Step();
    EXPECT_FALSE(spinner->ActiveSelf());
}

TEST_F(PlayerViewsScene, TheFooterSwapsForTheSettingsOnlyWhileEnabled) {
    auto header = root->AddChild("Header");
    auto controls = root->AddChild("Controls");
    auto settings = root->AddChild("Settings");
    auto footer = root->AddChild("Footer")->AddComponent<PlayerFooterUi>();
    footer->headerUi = header;
    footer->playerPanel = controls;
    footer->settingsPanel = settings;
    scene.Load();
    // Puts the three active flags in one string in the order header, controls, settings, so a
    // failure shows the whole state at once.
    auto shown = [&] {
        return fmt::format("{} {} {}", header->ActiveSelf(), controls->ActiveSelf(), settings->ActiveSelf());
    };
    EXPECT_EQ(shown(), "true true false");
    Bus().Dispatch(Vesk::Events::OpenPlayerSettings{});
    EXPECT_EQ(shown(), "false false true");
    Bus().Dispatch(Vesk::Events::ClosePlayerSettings{});
    EXPECT_EQ(shown(), "true true false");
    footer->SetEnabled(false);
    // A disabled footer must ignore the signal and keep the state it had.
    Bus().Dispatch(Vesk::Events::OpenPlayerSettings{});
    EXPECT_EQ(shown(), "true true false");
    // Makes a state the footer would not choose, with all three objects shown, so that the next
    // check proves that enabling sets each of them anew.
    settings->SetActive(true);
    footer->SetEnabled(true);
    EXPECT_EQ(shown(), "true true false") << "enabling starts in the player state";
}

TEST_F(PlayerViewsScene, TheTimeTextsFollowThePlaybackEachFrame) {
    auto view = root->AddChild("Times")->AddComponent<Vesk::Views::PlaybackTimeView>();
    Text& position = AddText(*root, "Position");
    Text& duration = AddText(*root, "Duration");
    view->playbackTimeText = RefTo(position);
    view->mediaDurationText = RefTo(duration);
    scene.Load();
    // 3,725,000 ms is 3,725 s: one hour of 3,600 s leaves 125 s, which is 2 minutes and 5 seconds.
    player->DurationMs = 3'725'000;
    player->CurrentTimeMs = 61'000;
    Step();
    // Compared with the model's own text, so this test pins that the view shows it, not how it is
    // formatted.
    EXPECT_EQ(position.GetText(), player->PlaybackTime());
    EXPECT_EQ(duration.GetText(), "1:02:05");
    // Only the number changes, with no signal sent, so the text can follow only if the view reads
    // the player every frame.
    player->CurrentTimeMs = 62'000;
    Step();
    EXPECT_EQ(position.GetText(), player->PlaybackTime());
}

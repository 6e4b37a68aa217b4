/*
 * Checks the popup that tells of playback failures and shows the title of the current medium. The
 * control listens for the player's failure signal, picks a message by error type and fills the
 * popup, which lives on another object. Failures are checked without running a frame, so the popup
 * must be filled during the signal. Each test calls Begin to start the views, which lets it put
 * its own listener on the bus first.
 */
#include "PlayerViewsScene.h"

#include "localization/LC.h"
#include "views/player/PlayerPopupControl.h"

using MultiMediaPlayer::PlaybackErrorType;
using Vesk::Data::MediaType;

class PlayerPopupTest : public PlayerViewsScene {
protected:
    void SetUp() override {
        PlayerViewsScene::SetUp();
        auto popupObject = root->AddChild("Popup");
        popup = popupObject->AddComponent<MessagePopup>();
        title = &AddText(*popupObject, "Title");
        description = &AddText(*popupObject, "Description");
        popup->titleText = RefTo(*title);
        popup->descriptionText = RefTo(*description);
        // The control has an object of its own beside the popup's, so deactivating the player
        // screen does not by itself take the popup away.
        controlObject = root->AddChild("Player Screen");
        control = controlObject->AddComponent<PlayerPopupControl>();
        control->messagePopup = popup;
    }
    void Begin() {
        scene.Load();
        Step();
    }

    std::shared_ptr<MessagePopup> popup;
    Platform::Text* title = nullptr;
    Platform::Text* description = nullptr;
    std::shared_ptr<Platform::GameObject> controlObject;
    std::shared_ptr<PlayerPopupControl> control;
};

TEST_F(PlayerPopupTest, AFailureIsToldByItsClass) {
    Begin();
    EXPECT_FALSE(popup->Object().ActiveSelf()) << "hidden from the start";
    struct Case {
        // A plain number, so that the table can also hold values without a message of their own:
        // 0, 4 and -1 all fall back to the generic text.
        int type;
        const char* key;
    };
    for (const Case& c :
         {Case{1, "error.resolution_too_high"}, Case{2, "error.format_not_supported"}, Case{3, "error.file_not_found"},
          Case{0, "error.generic"}, Case{4, "error.generic"}, Case{-1, "error.generic"}}) {
        player->SetMedia(Medium(MediaType::Video, {"720p"}), true);
        player->SetPlaybackFailed(static_cast<PlaybackErrorType>(c.type));
        EXPECT_TRUE(popup->Object().ActiveSelf()) << c.type;
        EXPECT_EQ(title->GetText(), LC::TR("error.title"));
        EXPECT_EQ(description->GetText(), LC::TR(c.key)) << c.type;
        // Hidden again after every case, so the next check cannot pass on the popup left by the
        // one before.
        popup->Hide();
    }
}

TEST_F(PlayerPopupTest, AFailureWhileThePlayerScreenIsLeftStillShows) {
    // The screen switch that a failure causes listens from before the views start, so it disables the control
    // first; the popup shows after it.
    const Wendle::Signals::Handler<Vesk::Models::PlayerModel::PlaybackFailed> leave(
        [this](const auto&) { controlObject->SetActive(false); });
    // Registered before Begin so that it runs ahead of the control's own listener; the other way
    // round the test would not cover the disabled control.
    Bus().On(leave);
    Begin();
    player->SetMedia(Medium(MediaType::Video, {"720p"}), true);
    player->SetPlaybackFailed(PlaybackErrorType::FileNotFound);
    // The handler is local to this test, so it has to leave the bus before it goes out of scope.
    Bus().Off(leave);
    EXPECT_TRUE(popup->Object().ActiveSelf());
    EXPECT_EQ(description->GetText(), LC::TR("error.file_not_found"));

    // The control is already inactive here, so it must be switched on first for the second call to
    // be a real disabling.
    controlObject->SetActive(true);
    controlObject->SetActive(false);
    EXPECT_FALSE(popup->Object().ActiveSelf()) << "the control's disabling hides it";
}

TEST_F(PlayerPopupTest, TheInfoShowsTheTitleAsItIs) {
    Begin();
    // With no medium set, the popup still opens, with both texts empty.
    control->ShowInfo();
    EXPECT_TRUE(popup->Object().ActiveSelf());
    EXPECT_EQ(title->GetText(), "");
    EXPECT_EQ(description->GetText(), "");
    player->SetMedia(Medium(MediaType::Video, {"720p"}, "<b>Bold</b> walk"), true);
    control->ShowInfo();
    // The second call replaces the text of the open popup, and the tags stay as literal
    // characters.
    EXPECT_EQ(title->GetText(), "<b>Bold</b> walk");
}

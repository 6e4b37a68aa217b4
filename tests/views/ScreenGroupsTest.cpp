/*
 * Tests what appears on the screen as a whole: which group of objects is active and in which
 * orientation, the message dialog over everything, the overlay's fade and the bars' distance from
 * the screen edges. The group and message tests send signals on the bus and check at once, with no
 * frame between, so the components must react during dispatch. The fade and the safe area are
 * worked out in frames, so those tests step the scene first.
 */
#include "ViewScene.h"

#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "views/widgets/MessageOverlayControl.h"
#include "views/widgets/SafeAreaLayout.h"
#include "views/widgets/UiManager.h"
#include "views/widgets/UiOverlay.h"

namespace {

using Platform::GameObject;
using Platform::Screen;
using Platform::ScreenOrientation;

class ScreenGroupsTest : public ViewScene {
protected:
    std::shared_ptr<GameObject> Object(const char* name) { return scene.CreateObject(name); }
    static bool Active(const std::shared_ptr<GameObject>& object) { return object->ActiveSelf(); }
    // The request alone is not enough: autorotation must also allow portrait and refuse landscape,
    // for which LandscapeLeft is the sample.
    static bool PortraitOnly() {
        return Screen::RequestedOrientation() == ScreenOrientation::Portrait &&
               Screen::AutorotateAllowed(ScreenOrientation::Portrait) &&
               !Screen::AutorotateAllowed(ScreenOrientation::LandscapeLeft);
    }
};

TEST_F(ScreenGroupsTest, OneGroupIsShownAtATimeWithItsOrientation) {
    auto home = Object("Home"), hud = Object("HUD"), settings = Object("Settings"), vr = Object("VR");
    // Belongs to two groups, so it has to stay active when one gives way to the other; switching
    // off all of the old group last would hide it.
    auto shared = Object("Shared by home and HUD");
    Get<Vesk::Models::UserViewModel>()->IsVrMode = false;
    scene.CreateObject("Groups")->AddComponent<UiManager>(
        UiManager::Groups{{home, shared}, {hud, shared}, {settings}, {vr}});
    // Starts from landscape, so that portrait after the first frame must be the manager's doing.
    Screen::RequestOrientation(ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_TRUE(Active(home) && Active(shared));
    EXPECT_FALSE(Active(hud) || Active(settings) || Active(vr));
    EXPECT_TRUE(PortraitOnly());

    Bus().Dispatch(Vesk::Models::PlayerModel::PlaybackSuccess{});
    EXPECT_TRUE(Active(hud) && Active(shared));
    EXPECT_FALSE(Active(home));

    // The mapped command sets the mode before the manager hears the signal.
    Get<Vesk::Models::UserViewModel>()->IsVrMode = true;
    Bus().Dispatch(Vesk::Events::EnterVrMode{});
    EXPECT_TRUE(Active(vr));
    EXPECT_FALSE(Active(hud) || Active(shared));
    EXPECT_EQ(Screen::RequestedOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::AutorotateAllowed(ScreenOrientation::Portrait));
    // Playback that starts in VR mode leaves the VR group up instead of changing to the HUD.
    Bus().Dispatch(Vesk::Models::PlayerModel::PlaybackSuccess{});
    EXPECT_TRUE(Active(vr));

    // Leaving VR with no medium goes home rather than to an empty player (the journeys leave it with one).
    Get<Vesk::Models::UserViewModel>()->IsVrMode = false;
    Bus().Dispatch(Vesk::Events::VrModeClosed{});
    EXPECT_TRUE(Active(home) && !Active(vr) && !Active(hud));
    EXPECT_TRUE(PortraitOnly());

    Bus().Dispatch(Vesk::Events::OpenAppSettings{});
    EXPECT_TRUE(Active(settings) && !Active(hud));
    // The mode flag is set to show that a failure goes home in any case, whereas a success
    // respects the mode.
    Get<Vesk::Models::UserViewModel>()->IsVrMode = true;
    Bus().Dispatch(Vesk::Models::PlayerModel::PlaybackFailed{});
    EXPECT_TRUE(Active(home) && !Active(settings));
    EXPECT_TRUE(PortraitOnly());
    // The flag lives in the model, not in the fixture, so it is put back for whatever runs next.
    Get<Vesk::Models::UserViewModel>()->IsVrMode = false;
}

// The dialog in a canvas of its own, and its control on an object that stays active.
class MessageOverlayTest : public ViewScene {
protected:
    // Runs no frame itself: the tests decide whether the first message comes before or after the
    // control's first frame.
    void MakeOverlay() {
        auto& dialogCanvas = Platform::UiBuilder::CreateCanvas(scene, "Message Canvas");
        overlay = &dialogCanvas;
        auto text = dialogCanvas.Object().AddChild("Text")->AddComponent<Platform::Text>();
        dialog = dialogCanvas.Object().AddChild("Dialog")->AddComponent<Vesk::Views::MessageDialogView>(text);
        messageText = text.get();
        // The control sits outside the canvas it switches, so it goes on hearing messages while
        // the canvas is off.
        control = scene.CreateObject("Messages")
                      ->AddComponent<Vesk::Views::MessageOverlayControl>(
                          std::static_pointer_cast<Platform::Canvas>(dialogCanvas.shared_from_this()), dialog);
    }
    void Say(std::string message) { Bus().Dispatch(Vesk::Events::MessageForUser{std::move(message)}); }

    // The raw pointers refer to components that belong to the scene and are valid as long as it
    // keeps them.
    Platform::Canvas* overlay = nullptr;
    Platform::Text* messageText = nullptr;
    std::shared_ptr<Vesk::Views::MessageDialogView> dialog;
    std::shared_ptr<Vesk::Views::MessageOverlayControl> control;
};

// The control closes the canvas in its first frame when nothing was said, and that must not take
// away a message that is already showing.
TEST_F(MessageOverlayTest, AMessageBeforeTheFirstFrameStaysUp) {
    MakeOverlay();
    Say("Before the first frame");
    Step();
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(messageText->GetText(), "Before the first frame");
}

TEST_F(MessageOverlayTest, TheLatestMessageShowsUntilOkAndADisabledControlDropsThem) {
    MakeOverlay();
    Step();
    EXPECT_FALSE(overlay->Enabled());
    Say("First");
    // A second message replaces the first and does not queue behind it, so a single OK closes the
    // dialog.
    Say("Second");
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(messageText->GetText(), "Second");
    dialog->OnOkButtonClicked();
    EXPECT_FALSE(overlay->Enabled());

    Say("Shown while disabled");
    // Disabling the control also takes down the message that is up, and enabling it does not bring
    // that message back.
    control->SetEnabled(false);
    EXPECT_FALSE(overlay->Enabled());
    Say("Dropped");
    control->SetEnabled(true);
    EXPECT_FALSE(overlay->Enabled());
    // The old text proves that "Dropped" never reached the dialog, which a closed canvas alone
    // would not show.
    EXPECT_EQ(messageText->GetText(), "Shown while disabled");
}

TEST_F(ScreenGroupsTest, TheOverlayFadesInFromWhereAHideLeftIt) {
    auto object = Object("Overlay");
    auto group = object->AddComponent<Platform::CanvasGroup>();
    auto overlay = object->AddComponent<Talvo::Library::UiOverlay>(group);
    Step();
    overlay->Hide();
    for (int frame = 0; frame < 8; ++frame) Step(); // 8 / 60 s of a 0.25 s fade: about half-way
    // 8 frames are 0.133 s, or 0.533 of the fade, which leaves an alpha of about 0.467.
    EXPECT_NEAR(group->Alpha(), 1 - 8.0f / 60 / 0.25f, 0.02f);
    EXPECT_TRUE(group->Interactable()) << "input stays on until the fade ends";
    // Showing again restores input at once but continues from the current alpha.
    overlay->Show();
    EXPECT_TRUE(group->Interactable() && group->BlocksRaycasts());
    EXPECT_FALSE(overlay->IsHidden());
    // From 0.467 the rest takes 8 frames, so 9 suffice. Had the fade begun again at 0, it would
    // need 15 and stand at 0.6 here.
    for (int frame = 0; frame < 9; ++frame) Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    overlay->Hide();
    // 20 frames are a third of a second, past the whole fade, and only then is input off.
    for (int frame = 0; frame < 20; ++frame) Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable() || group->BlocksRaycasts());
}

TEST_F(ScreenGroupsTest, TheSafeAreaMovesTheBarsInByItsInsetsWithoutAddingUp) {
    // The three parts share their edges: bottom from 0 to 0.1, middle to 0.9, top to 1. When a bar
    // moves in, the middle has to give way by the same amount.
    auto& top = Platform::UiBuilder::CreateRect(*root, "Top");
    top.SetAnchors({0, 0.9f}, {1, 1});
    auto& middle = Platform::UiBuilder::CreateRect(*root, "Middle");
    middle.SetAnchors({0, 0.1f}, {1, 0.9f});
    auto& bottom = Platform::UiBuilder::CreateRect(*root, "Bottom");
    bottom.SetAnchors({0, 0}, {1, 0.1f});
    const auto ref = [](Platform::RectTransform& rect) {
        return std::static_pointer_cast<Platform::RectTransform>(rect.shared_from_this());
    };
    Screen::SetSize({1080, 2400});
    // The third inset is the top one and the fourth the bottom one, in pixels. 100 of 2400 are
    // about 0.042 of the height, so the edge between top and middle goes from 0.9 to about 0.858.
    Screen::SetInsets(0, 0, 100, 0);
    root->AddComponent<SafeAreaLayout>(SafeAreaLayout::Parts{ref(top), ref(middle), ref(bottom)});
    Step();
    EXPECT_NEAR(top.AnchorMin().y, 0.9f - 100.0f / 2400, 1e-5);
    EXPECT_NEAR(middle.AnchorMax().y, 0.9f - 100.0f / 2400, 1e-5);
    // With no inset at the bottom, the lower edge stays exactly where it was.
    EXPECT_FLOAT_EQ(middle.AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(bottom.AnchorMax().y, 0.1f);

    // Turned to landscape with the notch at the bottom now, and back: only the current insets count.
    Screen::SetSize({2400, 1080});
    // 54 of 1080 are 0.05, so the bottom bar now reaches 0.15, while the top bar is back at 0.9.
    Screen::SetInsets(0, 0, 0, 54);
    Step();
    EXPECT_FLOAT_EQ(top.AnchorMin().y, 0.9f);
    EXPECT_NEAR(bottom.AnchorMax().y, 0.1f + 54.0f / 1080, 1e-5);
    Screen::SetSize({1080, 2400});
    Screen::SetInsets(0, 0, 0, 0);
    Step();
    // The anchors return to their starting values, so each layout must be worked out from the
    // original anchors; adding to the current ones would drift with every turn.
    EXPECT_FLOAT_EQ(top.AnchorMin().y, 0.9f);
    EXPECT_FLOAT_EQ(middle.AnchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(bottom.AnchorMax().y, 0.1f);
}

} // namespace

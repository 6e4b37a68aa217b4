/*
 * Checks when the player's overlay hides itself and when a touch brings it back. The controller
 * watches the input and player models and asks a callback about popups; the tests set these and
 * let frames pass.
 */
#include "ViewScene.h"

#include "platform/ui/CanvasGroup.h"
#include "views/widgets/UiOverlay.h"
#include "views/widgets/UiVisibilityController.h"

namespace {

using Talvo::Library::UiOverlay;

// The player's overlay and its controller, on a playing medium, at 60 frames a second of the test's clock.
class OverlayVisibilityTest : public ViewScene {
protected:
    // Input is cleared and playback switched on before the controller exists, so its idle time
    // starts from a known state.
    void SetUp() override {
        ViewScene::SetUp();
        input = Get<Vesk::Models::UserInputModel>();
        *input = {};
        player = Get<Vesk::Models::PlayerModel>();
        player->IsPlaying = true;
        auto object = scene.CreateObject("Player Overlay");
        overlay = object->AddComponent<UiOverlay>(object->AddComponent<Platform::CanvasGroup>());
        object->AddComponent<UiVisibilityController>(overlay, [this] { return popupOpen; });
        Step();
    }
    // The models are put back to idle before the base is torn down, so no touch or playback is
    // left in them.
    void TearDown() override {
        player->IsPlaying = false;
        *input = {};
        ViewScene::TearDown();
    }
    // Adding a half rounds to the nearest frame: 2.9 s give 174 frames and 0.1 s gives 6, even if
    // the product falls slightly short.
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Step();
    }
    // The flag is up for just one frame, so the controller sees a single tap.
    void Tap() {
        input->IsTapped = true;
        Step();
        input->IsTapped = false;
    }

    std::shared_ptr<Vesk::Models::UserInputModel> input;
    std::shared_ptr<Vesk::Models::PlayerModel> player;
    std::shared_ptr<UiOverlay> overlay;
    bool popupOpen = false;
};

TEST_F(OverlayVisibilityTest, HidesThreeSecondsAfterTheLastTouchWhilePlaying) {
    Seconds(2.9);
    EXPECT_FALSE(overlay->IsHidden());
    // 174 and 6 frames make 180, the full three seconds.
    Seconds(0.1);
    EXPECT_TRUE(overlay->IsHidden());
    Tap();
    EXPECT_FALSE(overlay->IsHidden()) << "a tap on a hidden overlay shows it";
}

TEST_F(OverlayVisibilityTest, StaysWhilePausedOrWhileAPopupIsOpen) {
    // Five seconds would be well past the limit if the idle time counted during a pause.
    player->IsPlaying = false;
    Seconds(5);
    EXPECT_FALSE(overlay->IsHidden());
    player->IsPlaying = true;
    popupOpen = true;
    Seconds(5);
    EXPECT_FALSE(overlay->IsHidden());
    // A tap with the popup open keeps the overlay and starts the idle time again.
    Tap();
    EXPECT_FALSE(overlay->IsHidden());
    popupOpen = false;
    // Only 2.5 s since the tap, though far longer since the overlay came up; 0.6 s more passes
    // three seconds.
    Seconds(2.5);
    EXPECT_FALSE(overlay->IsHidden());
    Seconds(0.6);
    EXPECT_TRUE(overlay->IsHidden());
}

TEST_F(OverlayVisibilityTest, AFingerDownKeepsItUpAndATapHidesIt) {
    input->IsInteracting = true;
    Seconds(5);
    EXPECT_FALSE(overlay->IsHidden());
    input->IsInteracting = false;
    // On a visible overlay a tap hides at once, the opposite of its effect on a hidden one.
    Tap();
    EXPECT_TRUE(overlay->IsHidden());
}

} // namespace

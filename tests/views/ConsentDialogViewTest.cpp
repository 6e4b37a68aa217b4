/*
 * Taps through the consent dialog with pointer events at fixed points and checks what it stores,
 * opens and reports. The dialog gets its preference store and its link opener from the fixture,
 * which keeps the addresses in a list. Show hands it the link addresses and a callback for the
 * end, counted in `closed`.
 */
#include "EventScene.h"

#include "platform/device/MemoryPreferenceStore.h"
#include "views/settings/ConsentDialogView.h"

#include <string>
#include <vector>

using namespace Platform;
using UI::TouchButton;
using Vesk::Views::ConsentDialogView;

namespace {

class ConsentDialogViewTest : public EventScene {
protected:
    // The buttons stand in a row, each 80 wide and 50 high from y 100: Accept from x 10, Decline
    // from 100, Terms from 190, Privacy from 280. Their centres are therefore x 50, 140, 230 and
    // 320 at y 125, the points the tests tap.
    void SetUp() override {
        EventScene::SetUp();
        dialogObject = &UiBuilder::CreateStretched(*root, "Dialog").Object();
        links = &UiBuilder::CreateStretched(*dialogObject, "Links").Object();
        auto button = [&](GameObject& parent, const std::string& name, float x) {
            return AddImage(parent, name, {x, 100, 80, 50}).Object().AddComponent<TouchButton>();
        };
        ConsentDialogView::Parts parts{button(*dialogObject, "Accept", 10), button(*dialogObject, "Decline", 100),
                                       button(*links, "Terms", 190), button(*links, "Privacy", 280),
                                       links->shared_from_this()};
        dialog = dialogObject->AddComponent<ConsentDialogView>(
            parts, store, [this](const std::string& url) { opened.push_back(url); });
        // The dialog is inactive when the scene loads, so it is Show that brings it up.
        dialogObject->SetActive(false);
        scene.Load();
        Step();
    }
    // A TouchButton delivers its click some frames after the press, so the result is read only
    // after 15 frames.
    void Tap(Vec2 point) {
        Click(point);
        for (int frame = 0; frame < 15; ++frame) Step();
    }

    MemoryPreferenceStore store;
    GameObject* dialogObject = nullptr;
    GameObject* links = nullptr;
    std::shared_ptr<ConsentDialogView> dialog;
    std::vector<std::string> opened;
    int closed = 0;
};

TEST_F(ConsentDialogViewTest, ItsLinksOpenTheirPagesAndDeclineKeepsTheRefusalBeforeTellingOnce) {
    dialog->Show({"https://site/static/terms", "https://site/static/privacy"}, [this] { ++closed; });
    ASSERT_TRUE(dialog->Showing());
    // Privacy is tapped before Terms, so swapped links would show in the order of the list.
    Tap({320, 125});
    Tap({230, 125});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://site/static/privacy", "https://site/static/terms"}));
    EXPECT_TRUE(dialog->Showing()) << "a link leaves the question open";

    Tap({140, 125});
    EXPECT_FALSE(dialog->Showing());
    EXPECT_EQ(closed, 1);
    // The codes differ by key: a refusal is 1 under GDPR_Terms, where 2 means accepted, but 2
    // under consent.analytics.
    EXPECT_EQ(store.GetInt("GDPR_Terms"), 1);
    EXPECT_EQ(store.GetInt("consent.analytics"), 2);
    EXPECT_EQ(store.GetInt("consent.ads"), 0);
}

TEST_F(ConsentDialogViewTest, WithoutASiteThereAreNoLinksAndAcceptKeepsTheAcceptance) {
    dialog->Show({}, [this] { ++closed; });
    // Without addresses the whole Links group is switched off, not each button.
    EXPECT_FALSE(links->ActiveSelf());
    Tap({50, 125});
    EXPECT_FALSE(dialog->Showing());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(store.GetInt("GDPR_Terms"), 2);
    // HasKey tells a key never written from one that holds 0, which GetInt alone might not.
    EXPECT_FALSE(store.HasKey("consent.analytics")) << "the lifecycle grants analytics once it hears of the acceptance";
}

} // namespace

#include "UiScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

constexpr Pixel Accent{61, 123, 255, 255};

// A frame is drawn only when the picture changed: moves of UI objects reach the screen through their canvas,
// which redraws only when its geometry or its place in the world changed.
class UiRedrawTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        group = root->AddComponent<CanvasGroup>().get();
        RectTransform& box = UiBuilder::CreateAnchored(*root, "Box", {0.5f, 0.5f}, {40, 40});
        image = box.Object().AddComponent<Image>().get();
        image->SetColour({61 / 255.0f, 123 / 255.0f, 1, 1});
        rect = &box;
        scene.Load();
        Step();
        ASSERT_FALSE(Step()) << "a still scene draws nothing";
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(UiRedrawTest, AMoveDrawsOnlyWhenItChangesWhatIsSeen) {
    rect->SetAnchoredPosition({100, 0});
    EXPECT_TRUE(Step()) << "a visible move";
    EXPECT_EQ(At(Width / 2 + 100, Height / 2), Accent);
    EXPECT_FALSE(Step());

    // Faded out, as the player's controls are while a video plays: the bar's handle still follows the playback.
    group->SetAlpha(0);
    EXPECT_TRUE(Step()) << "the fade itself";
    EXPECT_TRUE(IsBackground(At(Width / 2 + 100, Height / 2)));
    for (int frame = 1; frame <= 5; ++frame) {
        rect->SetAnchoredPosition({100 - frame * 10.0f, 0});
        image->GetTransform().SetLocalScale(Vec3(1 + frame * 0.1f));
        EXPECT_FALSE(Step()) << "a hidden move, frame " << frame;
    }

    // A layout that lands where the last one was changes nothing either.
    group->SetAlpha(1);
    EXPECT_TRUE(Step());
    image->GetTransform().SetLocalScale(Vec3(1));
    rect->SetAnchoredPosition({50, 1});
    rect->SetAnchoredPosition({50, 0});
    EXPECT_TRUE(Step()) << "back at its first size: seen";
    EXPECT_EQ(At(Width / 2 + 50, Height / 2), Accent);
    rect->SetAnchoredPosition({50, 1});
    rect->SetAnchoredPosition({50, 0});
    EXPECT_FALSE(Step());
}

TEST_F(UiRedrawTest, AWorldPanelThatMovesAndASceneObjectUnderTheCanvasDraw) {
    Canvas& world = UiBuilder::CreateCanvas(scene, "Panel", CanvasRenderMode::WorldSpace);
    world.GetTransform().SetPosition({0, 0, 2});
    world.GetTransform().SetLocalScale(Vec3(0.002f));
    world.GetComponent<RectTransform>()->SetSizeDelta({200, 200});
    UiBuilder::CreateStretched(world.Object(), "Fill").Object().AddComponent<Image>();
    Step();
    ASSERT_FALSE(Step());
    world.GetTransform().SetPosition({0.5f, 0, 2});
    EXPECT_TRUE(Step()) << "the panel's vertices are its own, but it stands elsewhere";
    EXPECT_FALSE(Step());

    // An object without a rect of its own is the scene's to redraw, wherever it hangs.
    auto child = rect->Object().AddChild("Mesh");
    Step();
    rect->SetAnchoredPosition({-30, 0});
    EXPECT_TRUE(Step());
    group->SetAlpha(0);
    Step();
    rect->SetAnchoredPosition({-60, 0});
    EXPECT_TRUE(Step()) << "the object under the hidden box moved";
}

} // namespace

/*
 * Draws a canvas that stands in the world and checks both its pixels and its answers to rays and
 * screen points. SetUp places and scales the panel before the test loads the scene. The test draws
 * a frame first, then queries the same panel through the camera and with rays given directly in
 * world space.
 */
#include "UiScene.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectQueries.h"

using namespace Platform;

namespace {

constexpr Pixel Accent{61, 123, 255, 255};

// A panel in the world: 1000 x 500 units at 2 mm a unit, 2 m in front of the camera.
class WorldCanvasTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        Canvas& world = UiBuilder::CreateCanvas(scene, "Panel", CanvasRenderMode::WorldSpace);
        world.GetTransform().SetPosition({0, 0, 2});
        // 1000 and 500 units at 0.002 make 2 m by 1 m, so the panel spans x from -1 to 1 and y
        // from -0.5 to 0.5.
        world.GetTransform().SetLocalScale(Vec3(0.002f));
        panel = world.GetComponent<RectTransform>();
        panel->SetSizeDelta({1000, 500});
        RectTransform& fill = UiBuilder::CreateStretched(world.Object(), "Fill");
        image = fill.Object().AddComponent<Image>().get();
        image->SetColour({61 / 255.0f, 123 / 255.0f, 1, 1});
        image->SetCornerRadius(24);
    }

    // Not owned: the scene's objects keep both alive.
    RectTransform* panel = nullptr;
    Image* image = nullptr;
};

TEST_F(WorldCanvasTest, DrawsAfterTheSceneAndAnswersRaysAndScreenPoints) {
    scene.Load();
    ASSERT_TRUE(Step());
    SaveScreenshot("world");
    EXPECT_EQ(At(Width / 2, Height / 2), Accent);
    EXPECT_TRUE(IsBackground(At(Width / 2, Height - 2))) << "the panel is 1 m high at 2 m, less than the view";

    const Vec2 centre{Width / 2.0f, Height / 2.0f};
    EXPECT_TRUE(image->Raycast(centre, camera.get()));
    EXPECT_TRUE(RectQueries::ContainsScreenPoint(*image->GetRectTransform(), centre, camera.get()));
    EXPECT_FALSE(
        RectQueries::ContainsScreenPoint(*image->GetRectTransform(), {Width / 2.0f, Height - 2.0f}, camera.get()));

    const auto hit = RectQueries::RayIntersectsRect(*panel, camera->ScreenPointToRay(centre));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->z, 2, 1e-4);
    EXPECT_FALSE(RectQueries::RayIntersectsRect(*panel, {{0, 0, 0}, {0, 0, -1}})) << "behind the eye";
    EXPECT_TRUE(RectQueries::RayIntersectsRect(*panel, {{0, 0, 4}, {0, 0, -1}})) << "seen from behind, it is hit";
    // The lower and left edges belong to the rect, the upper and right ones do not, so rects side
    // by side never both claim a point on their shared edge.
    EXPECT_TRUE(RectQueries::RayIntersectsRect(*panel, {{-1, -0.5f, 0}, {0, 0, 1}})) << "the bottom-left corner";
    EXPECT_FALSE(RectQueries::RayIntersectsRect(*panel, {{1, 0.5f, 0}, {0, 0, 1}})) << "the top-right corner";
    // x = 3 is well outside the panel, which ends at 1.
    const auto onPlane = RectQueries::IntersectCanvasPlane(*panel->GetCanvas(), {{3, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(onPlane) << "the plane reaches beyond the panel's rect";
    EXPECT_NEAR(onPlane->z, 2, 1e-4);
}

} // namespace

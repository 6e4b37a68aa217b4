#include "platform/xr/ViewerLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

// The distance of a point from the line through two others.
float OffLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = glm::normalize(b - a);
    const Vec2 offset = point - a;
    return std::abs(offset.x * along.y - offset.y * along.x);
}

TEST(ViewerLayoutTest, ALineDrawnThroughThePreDistortionIsStraightAgainThroughTheLens) {
    const LensModel lens(ViewerProfile::BuiltIn().distortion);
    // A line of the eye's view, well off the lens axis where the distortion is strong.
    const Vec2 from(-0.9f, 0.6f), to(0.9f, 0.7f);
    float bentOnScreen = 0, bentThroughLens = 0;
    for (int i = 0; i <= 20; ++i) {
        const Vec2 seen = glm::mix(from, to, static_cast<float>(i) / 20);
        const Vec2 screen = lens.Undistort(seen); // what the renderer draws
        const Vec2 again = lens.Distort(screen);  // what the lens makes of it
        bentOnScreen = std::max(bentOnScreen, OffLine(screen, lens.Undistort(from), lens.Undistort(to)));
        bentThroughLens = std::max(bentThroughLens, OffLine(again, from, to));
    }
    EXPECT_GT(bentOnScreen, 0.02f) << "the drawn line must be bent, or the lens is not being undone";
    EXPECT_LT(bentThroughLens, 1e-4f);
}

TEST(ViewerLayoutTest, TheMeshSamplesEachEyesPictureWhereTheLensShowsIt) {
    const ViewerProfile profile = ViewerProfile::BuiltIn();
    const ViewerLayout layout(profile, {.widthPixels = 1920, .heightPixels = 1080, .metresPerPixel = 0.0000625f});
    // The lens centre shows the middle of the view's axis: with tangents l, r the axis is at l / (l + r).
    for (Eye eye : {Eye::Left, Eye::Right}) {
        const EyeView& view = layout.View(eye);
        const Vec2 picture = layout.ScreenToEyePicture(eye, view.lensCentre);
        EXPECT_NEAR(picture.x, view.tangents.x / (view.tangents.x + view.tangents.y), 1e-5f);
        EXPECT_NEAR(picture.y, view.tangents.z / (view.tangents.z + view.tangents.w), 1e-5f);
    }
    EXPECT_NEAR(layout.View(Eye::Right).lensCentre.x - layout.View(Eye::Left).lensCentre.x, profile.interLens, 1e-6f);
    EXPECT_FLOAT_EQ(layout.View(Eye::Left).offset, -profile.interLens / 2);
    EXPECT_EQ(layout.View(Eye::Left).viewport, (Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(layout.View(Eye::Right).viewport, (Rect{0.5f, 0, 0.5f, 1}));

    const DistortionMesh mesh = layout.BuildMesh(10, 10);
    EXPECT_EQ(mesh.vertices.size(), 2u * 11 * 11);
    EXPECT_EQ(mesh.indices.size(), 2u * 10 * 10 * 6);
    for (const auto& vertex : mesh.vertices) {
        EXPECT_LE(std::abs(vertex.position.x), 1.0001f);
        EXPECT_LE(std::abs(vertex.position.y), 1.0001f);
    }
}

TEST(ViewerLayoutTest, AScreenOfUnknownOrViewerUnfitSizeCountsAsASixInchPhone) {
    const ViewerProfile profile = ViewerProfile::BuiltIn();
    const float sixInches = 6 * 0.0254f;
    struct Case {
        const char* name;
        float metresPerPixel;
        float diagonal;
    };
    const Case cases[] = {
        {"unknown", 0, sixInches},
        {"a desktop monitor", 0.0254f / 96, sixInches},
        {"a 5.5-inch phone", 5.5f * 0.0254f / std::hypot(1920.0f, 1080.0f), 5.5f * 0.0254f},
    };
    for (const Case& c : cases) {
        const ViewerLayout layout(profile,
                                  {.widthPixels = 1920, .heightPixels = 1080, .metresPerPixel = c.metresPerPixel});
        EXPECT_NEAR(glm::length(layout.ScreenSize()), c.diagonal, 1e-5f) << c.name;
    }
}

TEST(ViewerLayoutTest, AnUprightScreenIsDrawnTurnedAQuarter) {
    const ViewerProfile profile = ViewerProfile::BuiltIn();
    const ViewerLayout turned(profile, {.widthPixels = 360, .heightPixels = 640, .turn = OutputTurn::Quarter});
    // The eyes lie along the long side, the left eye at the bottom.
    EXPECT_EQ(turned.View(Eye::Left).viewport, (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(turned.View(Eye::Right).viewport, (Rect{0, 0.5f, 1, 0.5f}));
    EXPECT_GT(turned.ScreenSize().x, turned.ScreenSize().y);
    // The held screen's right runs up the framebuffer, its top to the framebuffer's left.
    EXPECT_EQ(turned.ScreenToFramebuffer({turned.ScreenSize().x, 0}), Vec2(1, 1));
    EXPECT_EQ(turned.ScreenToFramebuffer({0, turned.ScreenSize().y}), Vec2(0, 0));
    // The eye's view to its right lands higher in the framebuffer, as its viewport lies.
    const Mat4 projection = turned.Projection(Eye::Left, 0.1f, 100);
    const Vec4 right = projection * Vec4(0.5f, 0, 1, 1), up = projection * Vec4(0, 0.5f, 1, 1);
    EXPECT_GT(right.y / right.w, 0.1f);
    EXPECT_NEAR(right.x / right.w, 0, 1e-5f);
    EXPECT_LT(up.x / up.w, -0.1f);
}

} // namespace

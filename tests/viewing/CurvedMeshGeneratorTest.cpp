/*
 * Tests the mesh that the generator builds for a flat or curved screen. The fixture puts
 * generator, renderer and collider on one object; a test sets the size, radius and curvature,
 * calls ReGenerate(), and reads the result back through the renderer. Setting a field alone is not
 * relied on to change the mesh. The tests cover vertex counts, winding, texture range, reuse of
 * the mesh object, and sizes that have no proper arc.
 */
#include "viewing/display/CurvedMeshGenerator.h"
#include "platform/base/Clock.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Platform::Vec2;
using Platform::Vec3;

class CurvedMeshGeneratorTest : public testing::Test {
protected:
    CurvedMeshGeneratorTest() {
        auto display = scene.CreateObject("Display");
        renderer = display->AddComponent<Platform::MeshRenderer>();
        collider = display->AddComponent<Platform::MeshCollider>();
        generator = display->AddComponent<CurvedMeshGenerator>();
        // The generator's two outputs are connected before the scene loads, so it never loads half
        // wired.
        generator->meshFilter = renderer;
        generator->meshCollider = collider;
        scene.Load();
    }

    // Declared before the scene, which is constructed with it, and so also destroyed after it.
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
    std::shared_ptr<Platform::MeshRenderer> renderer;
    std::shared_ptr<Platform::MeshCollider> collider;
    std::shared_ptr<CurvedMeshGenerator> generator;
};

TEST_F(CurvedMeshGeneratorTest, FlatScreenIsOneQuadOfTheGivenSize) {
    generator->width = 19.2f;
    generator->height = 10.8f;
    generator->ReGenerate();
    const auto& mesh = *renderer->GetMesh();
    // Half the size to either side of the origin, 19.2 / 2 = 9.6 and 10.8 / 2 = 5.4, starting at
    // the bottom left and going round by way of the bottom right.
    const std::vector<Vec3> corners{{-9.6f, -5.4f, 0}, {9.6f, -5.4f, 0}, {9.6f, 5.4f, 0}, {-9.6f, 5.4f, 0}};
    ASSERT_EQ(mesh.Positions().size(), 4u);
    for (size_t corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(mesh.Positions()[corner].x, corners[corner].x, 1e-5);
        EXPECT_NEAR(mesh.Positions()[corner].y, corners[corner].y, 1e-5);
    }
    EXPECT_EQ(mesh.Uvs(), (std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint32_t>{0, 3, 1, 1, 3, 2}));
    // Compares pointers: the collider has to hold the very mesh that is drawn, not an equal copy.
    EXPECT_EQ(collider->SharedMesh(), renderer->GetMesh());
}

TEST_F(CurvedMeshGeneratorTest, CurvedScreenIsAnArcAsLongAsTheWidthWithItsMiddleAtTheOrigin) {
    generator->uvRect = {0.25f, 0, 0.5f, 1};
    generator->isCurved = true;
    generator->radius = 13;
    generator->width = 19.2f;
    generator->height = 10.8f;
    generator->ReGenerate();
    const auto mesh = renderer->GetMesh();
    // 32 quads share their inner edges, which leaves 33 columns of two vertices, 66 in all, and 32
    // * 2 * 3 = 192 indices.
    ASSERT_EQ(mesh->Positions().size(), 66u);
    EXPECT_EQ(mesh->Uvs().size(), 66u);
    EXPECT_EQ(mesh->Triangles().size(), 192u);
    EXPECT_EQ(generator->quadCount, 32);
    const Vec3 middle = mesh->Positions()[32];
    EXPECT_NEAR(middle.x, 0, 1e-4);
    EXPECT_NEAR(middle.z, 0, 1e-4);
    // Left edge first, right edge last; the edges come towards the viewer.
    const Vec3 left = mesh->Positions()[0], right = mesh->Positions()[65];
    EXPECT_LT(left.x, 0);
    EXPECT_GT(right.x, 0);
    EXPECT_LT(left.z, 0);
    // The middle lies at the origin and the circle's centre at z = -13, so adding 13 measures from
    // the centre. A width of 19.2 along a radius of 13 is 19.2 / 13 = 1.477 radians, or 84.6
    // degrees.
    const double arc = 2 * std::atan2(right.x, right.z + 13) * 180 / M_PI;
    EXPECT_NEAR(arc, 84.6, 0.1);
    // The rectangle starts at 0.25 and is 0.5 wide, so u runs from 0.25 to 0.75.
    EXPECT_FLOAT_EQ(mesh->Uvs()[0].x, 0.25f);
    EXPECT_FLOAT_EQ(mesh->Uvs()[65].x, 0.75f);
    // Every triangle is wound clockwise as seen from in front, like the flat quad's.
    const auto& positions = mesh->Positions();
    const auto& triangles = mesh->Triangles();
    for (size_t at = 0; at < triangles.size(); at += 3) {
        const Vec3 a = positions[triangles[at]], b = positions[triangles[at + 1]], c = positions[triangles[at + 2]];
        EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "triangle " << at / 3;
    }

    // The same mesh object is regenerated in place, also into the flat quad.
    generator->ReGenerate();
    EXPECT_EQ(renderer->GetMesh(), mesh);
    generator->isCurved = false;
    generator->ReGenerate();
    EXPECT_EQ(renderer->GetMesh(), mesh);
    EXPECT_EQ(mesh->Positions().size(), 4u);
}

TEST_F(CurvedMeshGeneratorTest, DegenerateSizesStayBounded) {
    generator->isCurved = true;
    generator->radius = 0;
    generator->ReGenerate();
    EXPECT_EQ(renderer->GetMesh()->Positions().size(), 4u) << "no radius: flat";
    // The flat fallback leaves the configured number of quads alone, so a later curved mesh still
    // has its 32.
    EXPECT_EQ(generator->quadCount, 32);

    generator->radius = 1;
    // 100 along a radius of 1 would be 100 radians, far beyond the full turn of about 6.28. With
    // the cap, the first and last vertices meet instead of overlapping many times.
    generator->width = 100;
    generator->ReGenerate();
    const auto& positions = renderer->GetMesh()->Positions();
    EXPECT_NEAR(glm::distance(positions[0], positions[65]), 0, 1e-4) << "capped at a full circle";
}

TEST_F(CurvedMeshGeneratorTest, WithoutARendererNothingIsGenerated) {
    // The collider stays assigned, so the missing renderer alone must be enough to leave no target
    // mesh.
    generator->meshFilter = nullptr;
    generator->ReGenerate();
    EXPECT_EQ(generator->TargetMesh(), nullptr);
}

} // namespace

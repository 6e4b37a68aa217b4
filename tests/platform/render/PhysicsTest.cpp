#include "platform/render/Physics.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/SphereCollider.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 4 x 2 quad, stretched, turned and moved away, so that its own space differs from the world's.
        mesh->SetPositions({{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}});
        mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 3, 1, 1, 3, 2});
        screen = scene.CreateObject("Screen");
        screen->GetTransform().SetPosition({1, 0, 10});
        screen->GetTransform().SetEulerAngles({0, 30, 0});
        screen->GetTransform().SetLocalScale({2, 1, 1});
        collider = screen->AddComponent<MeshCollider>(mesh);
        scene.Load();
    }

    ManualClock clock;
    Scene scene{clock};
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<GameObject> screen;
    std::shared_ptr<MeshCollider> collider;
};

TEST_F(PhysicsTest, MeshHitGivesTheWorldPointDistanceAndTextureCoordinate) {
    const Vec3 target = screen->GetTransform().TransformPoint({1, 0.5f, 0}); // u = 0.75, v = 0.75
    const Vec3 origin{0, 1, -2};
    const auto hit = Physics::Raycast({origin, (target - origin) * 3.0f}); // any length of direction
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, target, "point");
    EXPECT_NEAR(hit->distance, glm::distance(origin, target), 1e-4f);
    EXPECT_NEAR(hit->textureCoordinate.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit->textureCoordinate.y, 0.75f, 1e-5f);
    EXPECT_EQ(hit->collider, collider.get());
    EXPECT_EQ(hit->triangleIndex, 1);
    ExpectNear(hit->normal, -screen->GetTransform().Forward(), "normal, facing the ray");

    const Ray fromBehind{target + screen->GetTransform().Forward() * 5.0f, -screen->GetTransform().Forward()};
    ASSERT_TRUE(Physics::Raycast(fromBehind)) << "the back is hit as well";
    EXPECT_FALSE(Physics::Raycast({origin, target - origin}, glm::distance(origin, target) - 0.01f))
        << "beyond the maximum distance";

    // Rebuilt in place, as a generator does: the collider follows the same mesh.
    mesh->SetPositions({{-2, 2, 0}, {2, 2, 0}, {2, 4, 0}, {-2, 4, 0}});
    EXPECT_FALSE(Physics::Raycast({origin, target - origin}));
    mesh->SetTriangles({0, 3, 1, 1, 3, 7});
    EXPECT_FALSE(
        Physics::Raycast({screen->GetTransform().TransformPoint({0, 3, -1}), screen->GetTransform().Forward()}))
        << "an inconsistent mesh is never hit";
}

TEST_F(PhysicsTest, RaycastAllSortsHitsAndHonoursLayersAndEnabling) {
    auto farBall = scene.CreateObject("Far Ball");
    farBall->GetTransform().SetPosition({0, 0, 20});
    farBall->AddComponent<SphereCollider>(Vec3(0), 1.0f);
    auto ball = scene.CreateObject("Ball");
    ball->GetTransform().SetPosition({0, 0, 5});
    ball->GetTransform().SetLocalScale(Vec3(2));
    auto sphere = ball->AddComponent<SphereCollider>(Vec3(0), 0.5f); // a radius of 1 in the world
    ball->SetLayer(4);

    const Ray ray{{0, 0, 0}, Forward};
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[0].distance, 4, 1e-4f) << "the ball";
    EXPECT_GT(all[1].distance, 4);
    EXPECT_LT(all[1].distance, 19);
    EXPECT_EQ(all[1].collider, collider.get());
    EXPECT_NEAR(all[2].distance, 19, 1e-4f) << "the far ball";
    ExpectNear(all[2].normal, -Forward, "the far ball's near side");

    const struct {
        const char* what;
        float maxDistance;
        std::uint32_t mask;
        size_t hits;
    } cases[] = {
        {"everything", Physics::Unlimited, Physics::AllLayers, 3},
        {"short", 10, Physics::AllLayers, 1},
        {"without layer 4", Physics::Unlimited, ~(1u << 4), 2},
        {"only layer 4", Physics::Unlimited, 1u << 4, 1},
        {"no layers", Physics::Unlimited, 0, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Physics::RaycastAll(ray, each.maxDistance, each.mask).size(), each.hits) << each.what;

    sphere->SetEnabled(false);
    farBall->SetActive(false);
    const auto remaining = Physics::RaycastAll(ray);
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining[0].collider, collider.get());
}

} // namespace

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetTargetSize(200, 100);
        object = scene.CreateObject("Camera");
        camera = object->AddComponent<Camera>();
        scene.Load();
    }

    ManualClock clock;
    Scene scene{clock};
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Camera> camera;
};

TEST_F(CameraTest, ScreenPointRaysAgreeWithTheProjectionThatDraws) {
    object->GetTransform().SetPosition({1, 2, 3});
    object->GetTransform().SetEulerAngles({20, 40, 10});
    camera->SetFieldOfView(70);
    const Transform& transform = object->GetTransform();

    const auto centre = camera->ScreenPointToRay({100, 50});
    EXPECT_NEAR(glm::distance(centre.direction, transform.Forward()), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(centre.origin, transform.Position() + transform.Forward() * camera->NearClip()), 0, 1e-5f)
        << "rays start on the near plane";

    for (const Vec2 pixels : {Vec2(0, 0), Vec2(200, 100), Vec2(0, 100), Vec2(37, 81), Vec2(150, 12)}) {
        const Ray ray = camera->ScreenPointToRay(pixels);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        for (const float distance : {0.0f, 7.0f}) {
            const Vec3 screen = camera->WorldToScreenPoint(ray.At(distance));
            EXPECT_NEAR(screen.x, pixels.x, 1e-2f) << pixels.x << ", " << pixels.y << " at " << distance;
            EXPECT_NEAR(screen.y, pixels.y, 1e-2f) << pixels.x << ", " << pixels.y << " at " << distance;
        }
    }

    // Right is right and up is up on the screen: the frame is not mirrored by the projection.
    const Vec3 ahead = transform.Position() + transform.Forward() * 5.0f;
    EXPECT_GT(camera->WorldToScreenPoint(ahead + transform.Right()).x, 100);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + transform.Up()).y, 50);
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).z, 5, 1e-4f);
}

TEST_F(CameraTest, ViewportAspectAndTheMainCamera) {
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(camera->Aspect(), 1) << "a 100 x 100 viewport";
    EXPECT_NEAR(glm::distance(camera->ScreenPointToRay({150, 50}).direction, Forward), 0, 1e-5f)
        << "the middle of its viewport";
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1);

    EXPECT_EQ(Camera::Main(), nullptr) << "untagged";
    auto disabled = scene.CreateObject("Disabled");
    disabled->SetTag(Camera::MainCameraTag);
    disabled->AddComponent<Camera>()->SetEnabled(false);
    object->SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), camera.get());
    object->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace

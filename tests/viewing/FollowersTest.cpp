/*
 * Checks three components that follow the camera: YawSync copies its heading, CameraFollow jumps
 * to a point in front of it, and Horizon holds a marker before it while the user is centering. The
 * fixture supplies one tagged camera at (1, 2, 3). Each test wires its component before loading
 * the scene, then turns the camera and either steps a frame or calls Jump.
 */
#include "DisplayScene.h"

#include "platform/render/Camera.h"
#include "viewing/display/CameraFollow.h"
#include "viewing/display/Horizon.h"
#include "viewing/display/YawSync.h"

#include <cmath>
#include <memory>

namespace {

using Platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class FollowersTest : public DisplayScene {
protected:
    FollowersTest() {
        camera = scene.CreateObject("Camera");
        // CameraFollow is handed no camera in its test, so the tag is what marks this one as the
        // main camera.
        camera->SetTag(Platform::Camera::MainCameraTag);
        camera->AddComponent<Platform::Camera>();
        camera->GetTransform().SetPosition({1, 2, 3});
        // The view model is shared by all tests in the process, so centering is switched off for a
        // known start.
        Get<Vesk::Models::UserViewModel>()->IsUserCentering = false;
    }

    std::shared_ptr<Platform::GameObject> camera;
};

TEST_F(FollowersTest, YawSyncKeepsOnlyTheHeading) {
    auto sync = scene.CreateObject("Sync")->AddComponent<YawSync>();
    sync->target = camera;
    scene.Load();
    // Pitch 45 and roll 10 must vanish and yaw 30 remain, which gives a level forward of about
    // (0.5, 0, 0.866).
    camera->GetTransform().SetEulerAngles({45, 30, 10});
    Frame();
    ExpectNear(sync->GetTransform().Forward(), Platform::FromEuler({0, 30, 0}) * Platform::Forward);
    ExpectNear(sync->GetTransform().Up(), Platform::Up);
}

TEST_F(FollowersTest, CameraFollowJumpsInFrontOfTheMainCamera) {
    auto follow = scene.CreateObject("Panel")->AddComponent<CameraFollow>();
    follow->radius = 2;
    scene.Load();
    follow->Jump();
    ExpectNear(follow->GetTransform().Position(), {1, 2, 5});
    // A second jump with the camera at rest must land on the same spot, so the offset is taken
    // from the camera and does not add up.
    follow->Jump();
    ExpectNear(follow->GetTransform().Position(), {1, 2, 5});
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    follow->Jump();
    ExpectNear(follow->GetTransform().Position(), {3, 2, 3});
    ExpectNear(follow->GetTransform().Forward(), Platform::Right);
}

TEST_F(FollowersTest, HorizonStandsLevelNearTheHorizonAndFacesTheGazeBeyond) {
    auto reference = scene.CreateObject("World");
    auto markerObject = scene.CreateObject("Horizon");
    // The marker is a child, so hiding it leaves the Horizon component's own object active and
    // able to show it again.
    auto marker = scene.CreateObject("Marker", markerObject.get());
    auto horizon = markerObject->AddComponent<Horizon>();
    horizon->cameraTransform = camera;
    horizon->referenceTransform = reference;
    horizon->horizonView = marker;
    scene.Load();
    Frame();
    EXPECT_FALSE(marker->ActiveSelf()) << "hidden while not centering";

    Get<Vesk::Models::UserViewModel>()->IsUserCentering = true;
    struct Case {
        float lookingUp;
        bool level;
    };
    // The switch from level to gaze lies between 25 and 35 degrees. At 25 the marker stands one
    // unit along the gaze, near (1, 2.42, 3.91), yet still faces straight ahead.
    for (const Case testCase : {Case{25, true}, Case{35, false}}) {
        // A negative pitch turns the camera upwards.
        camera->GetTransform().SetEulerAngles({-testCase.lookingUp, 0, 0});
        Frame();
        EXPECT_TRUE(marker->ActiveSelf());
        const Vec3 gaze = camera->GetTransform().Forward();
        ExpectNear(markerObject->GetTransform().Position(), Vec3(1, 2, 3) + gaze);
        ExpectNear(markerObject->GetTransform().Forward(), testCase.level ? Platform::Forward : gaze);
    }

    Get<Vesk::Models::UserViewModel>()->IsUserCentering = false;
    // Once centering ends the object must stay put, even though the camera turns by 90 degrees
    // before the next frame.
    const Vec3 before = markerObject->GetTransform().Position();
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    Frame();
    EXPECT_FALSE(marker->ActiveSelf());
    ExpectNear(markerObject->GetTransform().Position(), before);
}

TEST_F(FollowersTest, HorizonWithoutItsTransformsSwitchesItselfOff) {
    auto horizon = scene.CreateObject("Horizon")->AddComponent<Horizon>();
    scene.Load();
    Frame();
    EXPECT_FALSE(horizon->Enabled());
}

} // namespace

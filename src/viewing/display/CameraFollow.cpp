/*
 * Copies the camera's world rotation and steps along its forward axis once per call, so the object
 * does not trail the camera between calls; with no camera it stays put.
 */
#include "viewing/display/CameraFollow.h"

#include "platform/scene/Transform.h"
#include "viewing/display/FollowedCamera.h"

void CameraFollow::Jump() {
    const Platform::GameObject* camera = FollowedCamera(targetCameraTransform);
    if (!camera) return;
    const Platform::Transform& view = camera->GetTransform();
    GetTransform().SetRotation(view.Rotation());
    GetTransform().SetPosition(view.Position() + view.Forward() * radius);
}

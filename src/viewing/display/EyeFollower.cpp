/*
 * Resolves the camera through FollowedCamera, which may fill in cameraTransform, then places this
 * object from that camera's position, forward direction and rotation.
 */
#include "viewing/display/EyeFollower.h"

#include "platform/scene/Transform.h"
#include "viewing/display/FollowedCamera.h"

void EyeFollower::LateUpdate() {
    const Platform::GameObject* camera = FollowedCamera(cameraTransform);
    if (!camera) return;
    const Platform::Transform& view = camera->GetTransform();
    GetTransform().SetPosition(view.Position() + view.Forward() * sphereRadius);
    GetTransform().SetRotation(view.Rotation());
}

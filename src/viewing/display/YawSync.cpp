/*
 * Rebuilds the rotation from the target's yaw alone, overwriting any tilt this object had.
 */
#include "viewing/display/YawSync.h"

#include "platform/scene/Transform.h"

void YawSync::LateUpdate() {
    if (const Platform::GameObject* followed = target.Get()) {
        const float yaw = followed->GetTransform().EulerAngles().y;
        GetTransform().SetRotation(Platform::FromEuler({0, yaw, 0}));
    }
}

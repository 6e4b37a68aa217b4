/*
 * Turns its object with the viewer's pose while enabled, and on disable puts back the local
 * rotation saved on enable.
 */
#include "platform/xr/HeadPoseDriver.h"

#include "platform/scene/GameObject.h"
#include "platform/xr/Viewer.h"

namespace Platform {

void HeadPoseDriver::OnEnable() {
    _ownRotation = GetTransform().LocalRotation();
    _subscription = Viewer::PoseUpdated().Add(weak_from_this(), [this](Quat rotation) {
        if (GetTransform().LocalRotation() != rotation) GetTransform().SetLocalRotation(rotation);
    });
}

void HeadPoseDriver::OnDisable() {
    // Unsubscribed before the restore, so that no later pose overwrites it.
    Viewer::PoseUpdated().Remove(_subscription);
    _subscription = 0;
    GetTransform().SetLocalRotation(_ownRotation);
}

} // namespace Platform

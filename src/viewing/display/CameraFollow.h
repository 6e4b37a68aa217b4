#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Places its object in front of the camera on request: `radius` world units ahead, turned as the camera is.
// The VR interface calls Jump each time it is shown, so that it appears where the user looks. Main thread.
class CameraFollow : public Platform::Component {
public:
    // Optional; the main camera is adopted when unset.
    Platform::Ref<Platform::GameObject> targetCameraTransform;
    float radius = 1;

    void Jump();
};

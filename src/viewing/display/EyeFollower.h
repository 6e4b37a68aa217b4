#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Keeps its object on the line of sight, `sphereRadius` world units ahead of the camera and facing along the
// view, each frame after all per-frame work. Without a camera set it adopts the main camera. Main thread.
class EyeFollower : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> cameraTransform;
    float sphereRadius = 1;

protected:
    void LateUpdate() override;
};

#pragma once

#include "platform/scene/Scene.h"

namespace App {

// The VR mode switch on the main camera: the manager and the head-pose driver it turns on in a viewer.
class VrScene {
public:
    // After the camera.
    static void Build(Platform::Scene& scene);
    // Switches to VR mode once the scene has started, as --vr asks.
    static void EnterAtStart(Platform::Scene& scene);
};

} // namespace App

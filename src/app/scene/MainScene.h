#pragma once

#include "platform/device/IApplicationInfo.h"
#include "platform/scene/Scene.h"

namespace App {

// The app's one scene: the camera, the app-wide components and, as they join, the screens.
class MainScene {
public:
    static void Build(Platform::Scene& scene, const Platform::IApplicationInfo& info);
};

} // namespace App

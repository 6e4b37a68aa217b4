#pragma once

#include "platform/scene/Scene.h"

namespace App {

// The app's one scene: the camera and, as they join, the screens.
class MainScene {
public:
    static void Build(Platform::Scene& scene);
};

} // namespace App

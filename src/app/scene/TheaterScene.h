#pragma once

#include "platform/scene/Scene.h"

namespace App {

// The picture on screen and its sound: the theater with its video, sound-track and photo players and its
// mediator, and the display they draw on, with its surface, its screen generator, the fixed panorama meshes
// and the templates of the five display types, and the components that keep the display configured.
class TheaterScene {
public:
    // After the camera, whose view the on-screen fit follows.
    static void Build(Platform::Scene& scene);
};

} // namespace App

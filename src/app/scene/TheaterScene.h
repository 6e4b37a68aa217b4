#pragma once

#include "platform/scene/Scene.h"

namespace App {

// The picture on screen and its sound: the theater with its video, sound-track and photo players and its
// mediator, and the display they draw on, with its surface, its screen generator, the fixed panorama meshes
// and the templates of the five display types, and the components that keep the display configured.
//
// The surface goes under the root object named DisplayHolderName when there is one, so that what turns that
// object turns the picture; its pose for each display type is then relative to it.
class TheaterScene {
public:
    static constexpr const char* DisplayHolderName = "Display";

    // After the camera rig: the rig's display-mode controller must hear of a new medium before the theater's
    // mediator, and the on-screen fit follows the rig's camera.
    static void Build(Platform::Scene& scene);
};

} // namespace App

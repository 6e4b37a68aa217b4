#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace App {

// What VR mode shows around the picture: the reticle with its dwell ring, the horizon marker and centering
// ring, the clickable sky, the pill that marks gaze selection, and the floating panel about 2 m ahead with the
// player's controls and the VR settings and quality menus. It also puts the gaze's input module and raycaster on
// the event system and the camera. Built after the camera rig, the VR switch and the event system.
class VrScreen {
public:
    // The object of the VR screen group.
    static Platform::GameObject& Build(Platform::Scene& scene);
};

} // namespace App

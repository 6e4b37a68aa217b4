#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace App {

// The camera and what turns it: the touch gestures, the drag and gyroscope controls, the zoom, the recentering
// and the controller that decides which of them is live.
//
// The rig, from the root down: "Camera Rig" (the camera handle: the rig's yaw and pitch), "Gyroscope" (the
// phone's attitude while gyro mode is on, level otherwise) and "Main Camera" (the viewing camera, tagged
// MainCamera, on black). Beside it, "Display" carries the display handle; the display surfaces go under it so
// that a drag turns them. Without the gyroscope the camera looks along the rig, and a flat medium resets both
// handles, so the flat screen stands straight ahead.
//
// Built before every other listener of PlayerModel::MediaChanged, so that the display-mode controller hears it
// first (see DisplayModeController).
class CameraRig {
public:
    static constexpr const char* DisplayObjectName = "Display";

    static void Build(Platform::Scene& scene, Platform::EventSystem& eventSystem);
};

} // namespace App

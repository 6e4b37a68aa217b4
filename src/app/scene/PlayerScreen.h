#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace App {

// The player's heads-up display over the picture: back and title above; seek bar with its preview, play and
// pause, time, volume, gyro, settings and VR below; the compass at the right; the settings and quality sheets.
// Beside it, in no screen group, the loading overlay with its way back and the playback error popup.
class PlayerScreen {
public:
    struct Objects {
        // The player's screen group.
        std::vector<Platform::Ref<Platform::GameObject>> videoObjects;
    };

    static Objects Build(Platform::Scene& scene);
};

} // namespace App

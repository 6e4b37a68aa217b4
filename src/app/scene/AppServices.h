#pragma once

#include "platform/scene/Scene.h"

namespace App {

// The services of the app's scene, on one object that lives as long as the app.
class AppServices {
public:
    // The deep links must be installed before, as the program does.
    static void Build(Platform::Scene& scene);
};

} // namespace App

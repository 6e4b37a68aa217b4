#pragma once

#include "app/LaunchSettings.h"
#include "platform/device/IApplicationInfo.h"

namespace App {

// The running program: the one instance of the app in the session, its window and frame loop, the stored
// preferences, the start-up of the root context and the scene. Main thread.
class Program {
public:
    Program(LaunchSettings settings, const Platform::IApplicationInfo& info);

    // Runs until the app quits. Returns the exit status: 0 after a normal quit, and at once, before any window,
    // when an instance was running and took the launch link; 1 when there is no display or no OpenGL ES 3.
    int Run();

private:
    LaunchSettings _settings;
    const Platform::IApplicationInfo& _info;
};

} // namespace App

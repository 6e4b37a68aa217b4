#pragma once

#include "platform/base/Event.h"

// What the phone-mode viewing needs of the VR mode switch: to start it, to know whether it is in VR mode and
// whether the headset's tracking runs, to recentre that tracking, and to hear when VR mode ends or the viewer
// asks for a recenter. The VR viewing implements it; without one the app stays in phone mode. Main thread.
class IVrModeManager {
public:
    virtual ~IVrModeManager() = default;

    virtual void SwitchToVRMode() = 0;
    // On from the first step of the switch to VR mode to the last step back.
    virtual bool IsVrMode() const = 0;
    // The headset's stereo rendering and head tracking run.
    virtual bool IsXrActive() const = 0;
    // Makes the head's current heading the tracking's zero yaw.
    virtual void RecenterHeadTracking() = 0;

    Platform::Event<> OnVRModeExit;
    Platform::Event<> OnRecenterRequested;
};

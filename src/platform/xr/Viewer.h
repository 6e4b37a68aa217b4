#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/input/Touch.h"
#include "platform/xr/ViewerProfile.h"

#include <string_view>
#include <vector>

namespace Platform {

class ViewerSession;

// Short messages the viewer has for the wearer, for the app to word and show.
enum class ViewerNotice {
    NoCamera,     // a scan found no camera to use
    NoProfile,    // the scanned code held no viewer profile; the old one stays
    ProfileSaved, // a scanned profile is kept and takes effect when reloaded
};

// The phone viewer as the app sees it while the viewer's loader runs: its buttons, its trigger, the head's
// orientation and the viewer profile. Outside a running viewer the queries read as idle (nothing pressed, the
// head straight ahead) and the commands do nothing. Main thread only.
class Viewer {
public:
    // The preference under which the scanned profile is kept, as base64url text.
    static constexpr std::string_view ProfileKey = "xr.viewerProfile";

    static bool Running();

    // True in a frame in which the button was pressed.
    static bool CloseButtonPressed();
    static bool SettingsButtonPressed();
    // True in the one frame in which a trigger press reached 3 s.
    static bool TriggerHeld();
    static bool TriggerPressed();
    // The trigger's presses of this frame as touches, for the module that presses where the gaze points.
    static std::vector<Touch> TriggerTouches();

    // A scanned profile that is not in use yet.
    static bool NewProfileAvailable();
    static void ReloadProfile();
    // Follows the screen's size and shape; cheap when nothing changed.
    static void UpdateScreenParameters();
    // Opens the camera to read the viewer's QR code; the close button or Escape cancels it.
    static void ScanProfile();
    static bool Scanning();

    // The profile in use: the scanned one kept in the preferences, else the built-in one.
    static ViewerProfile Profile();
    static void Recenter();

    // Raised in each frame's drawing step with the head's newest orientation, before the cameras draw.
    static Event<Quat>& PoseUpdated();
    static Event<ViewerNotice>& Notices();

private:
    friend class ViewerSession;
    static inline ViewerSession* _session = nullptr;
};

} // namespace Platform

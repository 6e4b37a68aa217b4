#pragma once

namespace Vesk::Models {

// How the user is viewing: VR mode, the gyroscope, and a recenter request in progress. Emits nothing; the
// VR and gyroscope commands write it and the display and views read it. Main thread only.
class UserViewModel {
public:
    // Seconds the centering indicator takes to fill before the view is recentred.
    static constexpr float CenteringDelay = 3.0f;

    bool IsVrMode = false;
    bool IsGyroModeEnabled = false;
    // The user has asked to recentre and the centering indicator is running.
    bool IsUserCentering = false;

    bool IsNonVrMode() const { return !IsVrMode; }
};

} // namespace Vesk::Models

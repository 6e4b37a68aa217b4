/*
 * Creates the Android implementations of the two signal interfaces, so that the meters need to
 * know only the interfaces.
 */
#include "status/signals/PlatformServices.h"

#include "status/signals/AndroidTelephonyManager.h"
#include "status/signals/AndroidWifiManager.h"

namespace TalvoVR::Net {

std::unique_ptr<IWifiManager> PlatformServices::GetWifiManager() { return std::make_unique<AndroidWifiManager>(); }

std::unique_ptr<ITelephonyManager> PlatformServices::GetTelephonyManager() {
    return std::make_unique<AndroidTelephonyManager>();
}

} // namespace TalvoVR::Net

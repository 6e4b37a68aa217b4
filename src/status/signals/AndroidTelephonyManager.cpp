/*
 * Asks the telephony service for its list of cells and reports the level of one of them. The
 * constructor looks the service up once and sets `isAvailable`, which each query checks before it
 * calls Java.
 */
#include "status/signals/AndroidTelephonyManager.h"

#include "platform/base/Log.h"
#include "status/signals/AndroidActivity.h"

namespace TalvoVR::Net {

AndroidTelephonyManager::AndroidTelephonyManager() {
    try {
        telephonyManager = AndroidActivity::GetTelephonyService();
    } catch (const Platform::JavaException&) {
        // Without the app's activity there is no telephony to ask.
    }
    // Also false when the lookup gives a null object without throwing.
    isAvailable = static_cast<bool>(telephonyManager);
}

int AndroidTelephonyManager::GetCellSignalStrength() {
    if (!isAvailable) return 0;
    try {
        Platform::JavaObject list = telephonyManager.Call<Platform::JavaObject>("getAllCellInfo");
        if (!list) return 0;
        const int count = list.Call<int>("size");
        for (int i = 0; i < count; ++i) {
            Platform::JavaObject cell = list.Call<Platform::JavaObject>("get", i);
            // The list can hold neighbouring cells too: if cell 0 is not registered and cell 1 is,
            // the level comes from cell 1.
            if (!cell.Call<bool>("isRegistered")) continue;
            Platform::JavaObject strength = cell.Call<Platform::JavaObject>("getCellSignalStrength");
            return strength.Call<int>("getLevel");
        }
        return 0;
    } catch (const Platform::JavaException& failure) {
        // Later queries return 0 at once, so a lasting failure is logged once and not at each
        // poll.
        isAvailable = false;
        Platform::Log::Warning("Handled an exception at GetCellSignalStrength:\n {}", failure.what());
        return 0;
    }
}

void AndroidTelephonyManager::Dispose() {
    telephonyManager.Reset();
    isAvailable = false;
}

} // namespace TalvoVR::Net

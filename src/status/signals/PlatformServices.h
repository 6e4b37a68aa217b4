#pragma once

#include "status/signals/ISignalManagers.h"

#include <memory>

namespace TalvoVR::Net {

// Hands out the signal services; each call makes a new one, which its caller disposes.
class PlatformServices {
public:
    static std::unique_ptr<IWifiManager> GetWifiManager();
    static std::unique_ptr<ITelephonyManager> GetTelephonyManager();
};

} // namespace TalvoVR::Net

#pragma once

#include "platform/device/JavaBridge.h"

#include <string>

namespace TalvoVR::Net {

// Looks up the platform's system services through the app's current activity. Main thread.
class AndroidActivity {
public:
    // The platform's names of the two services, read once.
    struct Context {
        static const std::string& WIFI_SERVICE();
        static const std::string& TELEPHONY_SERVICE();
    };

    static Platform::JavaObject GetWifiService();
    static Platform::JavaObject GetTelephonyService();

private:
    // The activity's "getSystemService"; a failure propagates.
    static Platform::JavaObject GetSystemService(const std::string& name);
};

} // namespace TalvoVR::Net

#pragma once

#include "platform/device/JavaBridge.h"
#include "status/signals/ISignalManagers.h"

namespace TalvoVR::Net {

// The Wi-Fi level from the platform's Wi-Fi service: the connection's RSSI in four levels.
class AndroidWifiManager : public IWifiManager {
public:
    AndroidWifiManager();

    int GetSignalLevel() override;
    int NumLevels() const override { return 4; }
    void Dispose() override;

private:
    Platform::JavaObject WifiManagerClass;
    Platform::JavaObject wifiManager;
};

} // namespace TalvoVR::Net

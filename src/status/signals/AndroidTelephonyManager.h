#pragma once

#include "platform/device/JavaBridge.h"
#include "status/signals/ISignalManagers.h"

namespace TalvoVR::Net {

// The cellular level from the platform's telephony service: the first registered cell's level. Available
// while the service exists; the first failure of a query, or Dispose, makes it unavailable for good.
class AndroidTelephonyManager : public ITelephonyManager {
public:
    AndroidTelephonyManager();

    int NumLevels() const override { return 4; }
    int GetCellSignalStrength() override;
    void Dispose() override;

private:
    Platform::JavaObject telephonyManager;
    bool isAvailable = false;
};

} // namespace TalvoVR::Net

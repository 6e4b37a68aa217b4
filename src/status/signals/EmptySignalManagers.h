#pragma once

#include "status/signals/ISignalManagers.h"

namespace TalvoVR::Net {

// Signal services that report nothing, for a system without them.
class EmptyTelephonyManager : public ITelephonyManager {
public:
    int NumLevels() const override { return 1; }
    int GetCellSignalStrength() override { return 0; }
    void Dispose() override {}
};

class EmptyWifiManager : public IWifiManager {
public:
    int GetSignalLevel() override { return 0; }
    int NumLevels() const override { return 1; }
    void Dispose() override {}
};

} // namespace TalvoVR::Net

#pragma once

// The two signal services of the status bar. Each holds references on the platform's side until Dispose, which
// releases them; a disposed service reports level 0. Main thread.
namespace TalvoVR::Net {

class ITelephonyManager {
public:
    virtual ~ITelephonyManager() = default;
    virtual int NumLevels() const = 0;
    // The registered cell's signal, 0 to 4; 0 when there is none.
    virtual int GetCellSignalStrength() = 0;
    virtual void Dispose() = 0;
};

class IWifiManager {
public:
    virtual ~IWifiManager() = default;
    // The connection's signal, 0 to 3; 0 without a connection. A failure of the platform's calls reaches the
    // caller as Platform::JavaException.
    virtual int GetSignalLevel() = 0;
    virtual int NumLevels() const = 0;
    virtual void Dispose() = 0;
};

} // namespace TalvoVR::Net

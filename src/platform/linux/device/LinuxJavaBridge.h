#pragma once

#include "platform/device/JavaBridge.h"
#include "platform/linux/device/DeviceStatusMonitor.h"
#include "platform/linux/device/PulseVolume.h"

namespace Platform {

// The Java bridge of a Linux system: it answers exactly the calls the app makes of the audio manager, the
// Wi-Fi and telephony services and its activity, from the sound server's volume and the device monitor's
// readings, each at once. Calls the app does not make fail as they would on a system that lacks them.
class LinuxJavaBridge : public IJavaBridge {
public:
    // The volume and the monitor must outlive the bridge and every reference it gave out.
    LinuxJavaBridge(PulseVolume& volume, const DeviceStatusMonitor& monitor);

    JavaObject FindClass(std::string_view name) override;
    JavaObject CurrentActivity() override;

    // Android's thresholds of a Wi-Fi signal: at or below the lowest level 0, at or above the highest the
    // top level, evenly between.
    static constexpr int WeakestRssi = -100;
    static constexpr int StrongestRssi = -55;
    // What a Wi-Fi service reports without a connection.
    static constexpr int NoConnectionRssi = -127;
    static int SignalLevel(int rssi, int levels);

private:
    JavaObject SystemService(const std::string& name);
    JavaObject AudioManager();
    JavaObject WifiService();
    JavaObject TelephonyService();

    PulseVolume& _volume;
    const DeviceStatusMonitor& _monitor;
};

} // namespace Platform

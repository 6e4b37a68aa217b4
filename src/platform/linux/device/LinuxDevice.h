#pragma once

#include "platform/linux/device/DeviceStatusMonitor.h"
#include "platform/linux/device/LinuxJavaBridge.h"
#include "platform/linux/device/PulseVolume.h"

namespace Platform {

// The device as the app sees it on Linux: the sound server's volume, the battery and radio readings, and the
// Java bridge that answers from them, installed as the platform's bridge and battery for as long as it
// lives. TALVO_VESK_DEVICE_ROOT, where set, is a folder that stands in for the root of the kernel's /sys and
// /proc trees, so that a machine without a battery or radio can show one. Main thread.
class LinuxDevice {
public:
    LinuxDevice();
    ~LinuxDevice();
    LinuxDevice(const LinuxDevice&) = delete;
    LinuxDevice& operator=(const LinuxDevice&) = delete;

    static DeviceStatusPaths PathsFromEnvironment();

private:
    PulseVolume _volume;
    DeviceStatusMonitor _monitor;
    LinuxJavaBridge _bridge;
};

} // namespace Platform

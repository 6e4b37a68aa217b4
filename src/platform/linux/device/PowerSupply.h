#pragma once

#include "platform/device/Battery.h"

#include <filesystem>

namespace Platform {

struct BatteryReading {
    BatteryStatus status = BatteryStatus::Unknown;
    float level = -1; // 0 to 1, below 0 when not known

    bool operator==(const BatteryReading&) const = default;
};

// Reads the system's battery from the kernel's power-supply folder (/sys/class/power_supply): the first supply
// of type "Battery" that powers the system, skipping those of a device such as a mouse or a headset. Unknown
// when there is none. Blocking file reads: not for the main thread.
class PowerSupply {
public:
    static BatteryReading Read(const std::filesystem::path& folder);
};

} // namespace Platform

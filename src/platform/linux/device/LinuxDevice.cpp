/*
 * Publishes the bridge and the monitor once both are built, and withdraws them before either is
 * destroyed.
 */
#include "platform/linux/device/LinuxDevice.h"

#include "platform/device/Battery.h"
#include "platform/device/JavaBridge.h"

#include <cstdlib>

namespace Platform {

DeviceStatusPaths LinuxDevice::PathsFromEnvironment() {
    DeviceStatusPaths paths;
    const char* root = std::getenv("TALVO_VESK_DEVICE_ROOT");
    if (!root || !*root) return paths;
    const std::filesystem::path folder(root);
    // Joining an absolute path would discard the folder, so the leading slash goes first: /tmp/d
    // gives /tmp/d/sys/class/power_supply.
    return {folder / paths.powerSupplies.relative_path(), folder / paths.wirelessTable.relative_path()};
}

LinuxDevice::LinuxDevice() : _monitor(PathsFromEnvironment()), _bridge(_volume, _monitor) {
    JavaBridge::Install(&_bridge);
    Battery::Install(&_monitor);
}

LinuxDevice::~LinuxDevice() {
    Battery::Install(nullptr);
    JavaBridge::Install(nullptr);
}

} // namespace Platform

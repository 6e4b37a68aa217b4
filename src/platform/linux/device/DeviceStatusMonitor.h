#pragma once

#include "platform/device/Battery.h"
#include "platform/linux/device/PowerSupply.h"
#include "platform/linux/device/RadioSignals.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Platform {

// Where the kernel tells of batteries and wireless links; tests point these into a folder of their own.
struct DeviceStatusPaths {
    std::filesystem::path powerSupplies = "/sys/class/power_supply";
    std::filesystem::path wirelessTable = "/proc/net/wireless";
};

// Keeps the battery and the radio signals up to date on a thread of its own, so that every read answers at
// once and a service that is missing, slow or restarting costs the frame nothing. The system bus comes from
// the usual address (DBUS_SYSTEM_BUS_ADDRESS, else the system's), and is reconnected when it goes away. A
// service's coming and going is logged once each way. Reads are callable from any thread.
class DeviceStatusMonitor : public IBattery {
public:
    static constexpr std::chrono::milliseconds PollInterval{2000};

    explicit DeviceStatusMonitor(DeviceStatusPaths paths = {});
    ~DeviceStatusMonitor() override;
    DeviceStatusMonitor(const DeviceStatusMonitor&) = delete;
    DeviceStatusMonitor& operator=(const DeviceStatusMonitor&) = delete;

    BatteryStatus Status() const override;
    float Level() const override;
    // The Wi-Fi connection's signal in dBm; none without a connection.
    std::optional<int> WifiRssi() const;
    // The modems' cells; none when no modem service runs.
    std::optional<std::vector<CellReading>> Cells() const;
    // How many polls have completed; tests wait on it.
    unsigned Polls() const;

private:
    void Run();

    const DeviceStatusPaths _paths;

    mutable std::mutex _mutex; // guards the fields below
    std::condition_variable _wake;
    bool _stopping = false;
    BatteryReading _battery;
    std::optional<int> _wifiRssi;
    std::optional<std::vector<CellReading>> _cells;
    unsigned _polls = 0;

    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

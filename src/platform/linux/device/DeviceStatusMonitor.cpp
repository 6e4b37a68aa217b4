/*
 * Polls the battery, the Wi-Fi signal and the modems' cells on one background thread and keeps the
 * latest results for readers. Run() gathers a full set of readings without the lock, then stores
 * them together under _mutex and sleeps until the next round or the stop signal. The getters copy
 * the stored values under the same mutex, so they wait for no file or bus call. Before the first
 * round they return the fields' initial values.
 */
#include "platform/linux/device/DeviceStatusMonitor.h"

#include "platform/base/Log.h"

#include <gio/gio.h>

namespace Platform {
namespace {

// The system bus on a connection of this thread's own, or null while there is none.
class SystemBus {
public:
    ~SystemBus() { Drop(); }

    // Connects on first use and again after the connection has closed; a failed attempt returns
    // null and is tried anew on the next call. The pointer stays owned by this object, so callers
    // must not unref it.
    GDBusConnection* Get() {
        if (_connection && g_dbus_connection_is_closed(_connection)) Drop();
        if (_connection) return _connection;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
        if (!address) return nullptr;
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        _connection = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, nullptr);
        g_free(address);
        // The loss of the bus must not end the process; the next Get() drops the closed connection
        // instead.
        if (_connection) g_dbus_connection_set_exit_on_close(_connection, FALSE);
        return _connection;
    }

private:
    void Drop() {
        if (_connection) g_object_unref(_connection);
        _connection = nullptr;
    }

    GDBusConnection* _connection = nullptr;
};

void LogChange(bool before, bool now, const char* what) {
    if (before == now) return;
    Log::Info("[DeviceStatus] {} {}", what, now ? "found" : "gone");
}

} // namespace

DeviceStatusMonitor::DeviceStatusMonitor(DeviceStatusPaths paths)
    : _paths(std::move(paths)), _thread([this] { Run(); }) {}

DeviceStatusMonitor::~DeviceStatusMonitor() {
    {
        // Set under the mutex so that Run() cannot test the flag, miss the notification and then
        // sleep a whole interval.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void DeviceStatusMonitor::Run() {
    SystemBus bus;
    bool hadBattery = false, hadModem = false;
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // File and bus reads may block, so the lock is given up for them and taken again only to
        // publish.
        lock.unlock();
        const BatteryReading battery = PowerSupply::Read(_paths.powerSupplies);
        GDBusConnection* connection = bus.Get();
        const std::optional<int> rssi = RadioSignals::WifiRssi(connection, _paths.wirelessTable);
        auto cells = RadioSignals::Cells(connection);
        LogChange(hadBattery, battery.status != BatteryStatus::Unknown, "battery");
        LogChange(hadModem, cells.has_value(), "modem service");
        hadBattery = battery.status != BatteryStatus::Unknown;
        hadModem = cells.has_value();
        lock.lock();
        _battery = battery;
        _wifiRssi = rssi;
        _cells = std::move(cells);
        ++_polls;
        // Releases the mutex while asleep. The interval counts from the end of a round, so a round
        // that takes 300 ms starts the next one about 2300 ms after its own start.
        _wake.wait_for(lock, PollInterval, [this] { return _stopping; });
    }
}

BatteryStatus DeviceStatusMonitor::Status() const {
    std::lock_guard lock(_mutex);
    return _battery.status;
}

float DeviceStatusMonitor::Level() const {
    std::lock_guard lock(_mutex);
    return _battery.level;
}

std::optional<int> DeviceStatusMonitor::WifiRssi() const {
    std::lock_guard lock(_mutex);
    return _wifiRssi;
}

std::optional<std::vector<CellReading>> DeviceStatusMonitor::Cells() const {
    std::lock_guard lock(_mutex);
    return _cells;
}

unsigned DeviceStatusMonitor::Polls() const {
    std::lock_guard lock(_mutex);
    return _polls;
}

} // namespace Platform

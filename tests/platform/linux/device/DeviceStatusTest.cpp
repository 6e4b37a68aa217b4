#include "FakeRadioServices.h"
#include "PrivateBus.h"
#include "TemporaryFolder.h"

#include "platform/linux/device/DeviceStatusMonitor.h"
#include "platform/linux/device/LinuxJavaBridge.h"
#include "platform/linux/device/PowerSupply.h"
#include "platform/linux/device/RadioSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace Platform {
namespace {

using Files = std::map<std::string, std::string>;

void Write(const std::filesystem::path& folder, const Files& files) {
    for (const auto& [name, text] : files) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text << "\n";
    }
}

TEST(PowerSupplyTest, ReadsTheSystemBatteryOnly) {
    struct Case {
        const char* what;
        Files files;
        BatteryReading expected;
    };
    const Case cases[] = {
        {"no supplies", {}, {}},
        {"mains only", {{"AC/type", "Mains"}, {"AC/online", "1"}}, {}},
        {"a discharging laptop battery",
         {{"AC/type", "Mains"}, {"BAT0/type", "Battery"}, {"BAT0/status", "Discharging"}, {"BAT0/capacity", "7"}},
         {BatteryStatus::Discharging, 0.07f}},
        {"a mouse's battery is skipped",
         {{"hidpp_battery_0/type", "Battery"},
          {"hidpp_battery_0/scope", "Device"},
          {"hidpp_battery_0/status", "Discharging"},
          {"hidpp_battery_0/capacity", "90"},
          {"BAT1/type", "Battery"},
          {"BAT1/scope", "System"},
          {"BAT1/status", "Charging"},
          {"BAT1/capacity", "40"}},
         {BatteryStatus::Charging, 0.40f}},
        {"only a headset's battery", {{"hs/type", "Battery"}, {"hs/scope", "Device"}, {"hs/status", "Full"}}, {}},
        {"not charging, no capacity",
         {{"BAT0/type", "Battery"}, {"BAT0/status", "Not charging"}},
         {BatteryStatus::NotCharging, -1}},
        {"full, capacity out of range",
         {{"BAT0/type", "Battery"}, {"BAT0/status", "Full"}, {"BAT0/capacity", "104"}},
         {BatteryStatus::Full, 1}},
        {"a status the kernel may add later", {{"BAT0/type", "Battery"}, {"BAT0/status", "Weird"}}, {}},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        Write(folder.Path(), c.files);
        const BatteryReading reading = PowerSupply::Read(folder.Path());
        EXPECT_EQ(reading.status, c.expected.status) << c.what;
        EXPECT_FLOAT_EQ(reading.level, c.expected.level) << c.what;
    }
    EXPECT_EQ(PowerSupply::Read("/nonexistent/power_supply"), BatteryReading{});
}

TEST(RadioSignalsTest, WirelessTableWithoutTheNetworkService) {
    TemporaryFolder folder;
    const auto table = folder.Path() / "wireless";
    EXPECT_EQ(RadioSignals::WifiRssi(nullptr, table), std::nullopt) << "no table";
    std::ofstream(table) << "Inter-| sta-|   Quality        |   Discarded packets\n"
                            " face | tus | link level noise |  nwid  crypt   frag  retry   misc | beacon | 22\n"
                            "wlan0: 0000   54.  -56.  -256        0      0      0      0     42        0\n";
    EXPECT_EQ(RadioSignals::WifiRssi(nullptr, table), -56);
}

TEST(RadioSignalsTest, LevelsFromPercentAndDecibels) {
    EXPECT_EQ(RadioSignals::RssiFromStrength(0), -100);
    EXPECT_EQ(RadioSignals::RssiFromStrength(90), -55);
    const std::pair<int, int> qualities[] = {{0, 0}, {1, 1}, {25, 1}, {26, 2}, {75, 3}, {76, 4}, {100, 4}, {250, 4}};
    for (const auto& [percent, level] : qualities) EXPECT_EQ(RadioSignals::LevelFromQuality(percent), level) << percent;
    const std::pair<int, int> signals[] = {{-127, 0}, {-100, 0}, {-85, 1}, {-70, 2}, {-56, 2}, {-55, 3}, {-30, 3}};
    for (const auto& [rssi, level] : signals) EXPECT_EQ(LinuxJavaBridge::SignalLevel(rssi, 4), level) << rssi;
}

TEST(RadioSignalsTest, NetworkAndModemServicesOnTheBus) {
    TemporaryFolder folder;
    PrivateBus bus(folder.Path());
    ASSERT_FALSE(bus.Address().empty());
    FakeRadioServices services(bus.Address(), {-1, 70, 40}, {{7, 90}, {11, 60}});
    ASSERT_TRUE(services.Running());
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* connection =
        g_dbus_connection_new_for_address_sync(bus.Address().c_str(), flags, nullptr, nullptr, nullptr);
    ASSERT_NE(connection, nullptr);
    // The strongest connected adapter counts; the table is not read while the service runs.
    EXPECT_EQ(RadioSignals::WifiRssi(connection, folder.Path() / "absent"), RadioSignals::RssiFromStrength(70));
    const auto cells = RadioSignals::Cells(connection);
    ASSERT_TRUE(cells);
    EXPECT_EQ(*cells, (std::vector<CellReading>{{false, 4}, {true, 3}}));
    g_object_unref(connection);
}

TEST(RadioSignalsTest, NoServicesMeansNoModemAndTheTable) {
    TemporaryFolder folder;
    PrivateBus bus(folder.Path());
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* connection =
        g_dbus_connection_new_for_address_sync(bus.Address().c_str(), flags, nullptr, nullptr, nullptr);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(RadioSignals::Cells(connection), std::nullopt);
    EXPECT_EQ(RadioSignals::WifiRssi(connection, folder.Path() / "absent"), std::nullopt);
    g_object_unref(connection);
}

template <class Condition> bool WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(DeviceStatusMonitorTest, BridgeAnswersFromTheMonitorsReadings) {
    TemporaryFolder folder;
    PrivateBus bus(folder.Path());
    FakeRadioServices services(bus.Address(), {95}, {{8, 30}});
    ASSERT_TRUE(services.Running());
    Write(folder.Path() / "power", {{"BAT0/type", "Battery"}, {"BAT0/status", "Charging"}, {"BAT0/capacity", "55"}});
    setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.Address().c_str(), 1);
    DeviceStatusMonitor monitor({folder.Path() / "power", folder.Path() / "wireless"});
    ASSERT_TRUE(WaitFor([&] { return monitor.Polls() > 0; }));
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_EQ(monitor.Status(), BatteryStatus::Charging);
    EXPECT_FLOAT_EQ(monitor.Level(), 0.55f);

    PulseVolume volume;
    LinuxJavaBridge bridge(volume, monitor);
    JavaObject activity = bridge.CurrentActivity();
    const auto wifiName = bridge.FindClass("android.content.Context").GetStatic<std::string>("WIFI_SERVICE");
    const int rssi = activity.Call<JavaObject>("getSystemService", wifiName)
                         .Call<JavaObject>("getConnectionInfo")
                         .Call<int>("getRssi");
    EXPECT_EQ(rssi, RadioSignals::RssiFromStrength(95));
    EXPECT_EQ(bridge.FindClass("android.net.wifi.WifiManager").Call<int>("calculateSignalLevel", rssi, 4), 3);

    auto cells = activity.Call<JavaObject>("getSystemService", std::string("phone")).Call<JavaObject>("getAllCellInfo");
    ASSERT_EQ(cells.Call<int>("size"), 1);
    auto cell = cells.Call<JavaObject>("get", 0);
    EXPECT_TRUE(cell.Call<bool>("isRegistered"));
    EXPECT_EQ(cell.Call<JavaObject>("getCellSignalStrength").Call<int>("getLevel"), 2);
    EXPECT_THROW(cells.Call<JavaObject>("get", 1), JavaException);
    EXPECT_THROW(activity.Call("noSuchMethod"), JavaException);
    EXPECT_THROW(bridge.FindClass("android.os.Vibrator"), JavaException);
}

} // namespace
} // namespace Platform

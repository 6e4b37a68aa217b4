#include "EnvironmentScope.h"
#include "FakeRadioServices.h"
#include "PrivateBus.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"

#include "platform/linux/device/LinuxDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "status/bar/BatteryMeter.h"
#include "status/bar/CellMeter.h"
#include "status/bar/WifiMeter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

// The machine's battery and radios as a fake kernel tree and fake network and modem services show them, in
// the status bar of the real home screen.
class StatusBarJourney : public testing::Test {
protected:
    StatusBarJourney() {
        WriteBattery("Charging", 40);
        std::filesystem::create_directories(folder.Path() / "proc/net");
    }

    void WriteBattery(const char* status, int percent) {
        const auto battery = folder.Path() / "sys/class/power_supply/BAT0";
        std::filesystem::create_directories(battery);
        std::ofstream(battery / "type") << "Battery\n";
        std::ofstream(battery / "status") << status << "\n";
        std::ofstream(battery / "capacity") << percent << "\n";
    }

    template <class Meter> Platform::Image& IconOf(RunningApp& app) {
        auto* meter = app.Host().GetScene().FindObjectOfType<Meter>();
        EXPECT_NE(meter, nullptr);
        return *meter->Object().FindChild("Icon")->template GetComponent<Platform::Image>();
    }
    static std::string Percent(RunningApp& app) {
        auto* meter = app.Host().GetScene().FindObjectOfType<BatteryMeter>();
        if (!meter) return "";
        const auto* text = meter->Object().FindChild("Percent")->GetComponent<Platform::Text>();
        return text->Enabled() ? text->GetText() : "hidden";
    }

    TemporaryFolder folder;
    PrivateBus bus{folder.Path()};
};

TEST_F(StatusBarJourney, BatteryWifiAndCellularReachTheBar) {
    FakeRadioServices radios(bus.Address(), {95}, {{8, 80}});
    ASSERT_TRUE(radios.Running());
    EnvironmentScope systemBus("DBUS_SYSTEM_BUS_ADDRESS", bus.Address());
    EnvironmentScope deviceRoot("TALVO_VESK_DEVICE_ROOT", folder.Path().string());
    // The device's threads read the environment, which the app's run sets up first: made after it, they never
    // meet a change of it, which could move the environment's table away from under them.
    std::optional<Platform::LinuxDevice> device;
    RunningApp app({}, [&device](Wendle::DI::Injector&) { device.emplace(); }, {360, 640});

    ASSERT_TRUE(app.StepUntil([&] { return Percent(app) == "40%"; })) << Percent(app);
    auto& wifi = IconOf<WifiMeter>(app);
    auto& cell = IconOf<CellMeter>(app);
    ASSERT_TRUE(app.StepUntil([&] { return wifi.GetSprite().texture && cell.GetSprite().texture; }));
    const auto strongCell = cell.GetSprite().texture;

    // The modem loses most of its signal, then its registration; the battery unplugged runs low.
    radios.SetModems({{8, 10}});
    ASSERT_TRUE(app.StepUntil([&] { return cell.GetSprite().texture != strongCell; }));
    const auto weakCell = cell.GetSprite().texture;
    radios.SetModems({{7, 10}});
    ASSERT_TRUE(app.StepUntil([&] { return cell.GetSprite().texture != weakCell; }));
    EXPECT_NE(cell.GetSprite().texture, strongCell);

    WriteBattery("Discharging", 7);
    ASSERT_TRUE(app.StepUntil([&] { return Percent(app) == "7%"; })) << Percent(app);
    WriteBattery("Unknown", 7);
    ASSERT_TRUE(app.StepUntil([&] { return Percent(app) == "hidden"; })) << Percent(app);
}

} // namespace

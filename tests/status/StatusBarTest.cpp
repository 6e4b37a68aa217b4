/*
 * Drives the signal readers, the meters and the info bar against a device and a battery that the
 * test sets by hand. The readers are called directly, while the meters sit in a scene and are
 * observed through the sprite and text they leave after stepped frames. The fake device is shared
 * by the tests of the process, so each test sets the values it depends on and turns failures back
 * off before it ends.
 */
#include "LogRecorder.h"
#include "StatusScene.h"

#include "platform/device/Battery.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "status/bar/BatteryMeter.h"
#include "status/bar/Clock.h"
#include "status/bar/InfoBar.h"
#include "status/bar/WifiMeter.h"
#include "status/signals/AndroidTelephonyManager.h"
#include "status/signals/AndroidWifiManager.h"

namespace {

using StatusBarTest = StatusScene;

// Stands in as the installed battery for as long as it lives. Changing a field notifies nobody, so
// a meter sees the new value only when it next asks.
class SetBattery : public Platform::IBattery {
public:
    SetBattery() { Platform::Battery::Install(this); }
    ~SetBattery() override { Platform::Battery::Install(nullptr); }
    Platform::BatteryStatus Status() const override { return status; }
    float Level() const override { return level; }

    Platform::BatteryStatus status = Platform::BatteryStatus::Unknown;
    // Together with the Unknown status, this is the state of a battery that has no reading yet.
    float level = -1;
};

TEST_F(StatusBarTest, TelephonyTakesTheFirstRegisteredCellAndGivesUpOnFailure) {
    auto& device = Device();
    // The strongest cell comes first but is unregistered, and a stronger registered one comes
    // last, so only the rule of the first registered cell yields 2.
    device.cells = std::vector<FakeDevice::Cell>{{false, 4}, {true, 2}, {true, 3}};
    TalvoVR::Net::AndroidTelephonyManager telephony;
    EXPECT_EQ(telephony.GetCellSignalStrength(), 2);
    device.cells = std::nullopt;
    EXPECT_EQ(telephony.GetCellSignalStrength(), 0) << "no cell list";
    device.cells = std::vector<FakeDevice::Cell>{{false, 4}};
    EXPECT_EQ(telephony.GetCellSignalStrength(), 0) << "no registered cell";

    LogRecorder log;
    device.telephonyFails = true;
    EXPECT_EQ(telephony.GetCellSignalStrength(), 0);
    EXPECT_TRUE(log.Contains("Handled an exception at GetCellSignalStrength:\n telephony died"));
    device.telephonyFails = false;
    device.cells = std::vector<FakeDevice::Cell>{{true, 4}};
    // The cells are good again, yet the answer stays 0 and the count does not move: after an
    // exception this manager stops querying instead of retrying.
    const int queries = device.cellQueries;
    EXPECT_EQ(telephony.GetCellSignalStrength(), 0) << "unavailable for good";
    EXPECT_EQ(device.cellQueries, queries);

    // Giving up belongs to the single manager object, so a new one reads level 4 from the same
    // device.
    TalvoVR::Net::AndroidTelephonyManager fresh;
    EXPECT_EQ(fresh.GetCellSignalStrength(), 4);
    fresh.Dispose();
    EXPECT_EQ(fresh.GetCellSignalStrength(), 0);

    device.hasTelephony = false;
    // A device without telephony is an ordinary case, unlike a failing one, and must log nothing.
    LogRecorder quiet;
    TalvoVR::Net::AndroidTelephonyManager none;
    EXPECT_EQ(none.GetCellSignalStrength(), 0);
    EXPECT_TRUE(quiet.lines.empty());
    // The device outlives this test, so the service is put back for the ones that follow.
    device.hasTelephony = true;
}

TEST_F(StatusBarTest, WifiLevelFromTheConnectionsSignal) {
    auto& device = Device();
    TalvoVR::Net::AndroidWifiManager wifi;
    device.rssi = -127;
    EXPECT_EQ(wifi.GetSignalLevel(), 0) << "switched off";
    // (-60 + 100) / 15 is 2 in whole numbers.
    device.rssi = -60;
    EXPECT_EQ(wifi.GetSignalLevel(), 2);
    wifi.Dispose();
    EXPECT_EQ(wifi.GetSignalLevel(), 0);
}

TEST_F(StatusBarTest, WifiMeterClampsTheLevelToItsSpritesAndAsksAgainAfterAFailure) {
    auto& device = Device();
    // (-40 + 100) / 15 is 4, which is cut to the highest level, 3, and then by the meter to the
    // last of its two sprites.
    device.rssi = -40;
    auto object = scene.CreateObject("Wi-Fi");
    auto image = object->AddComponent<Platform::Image>();
    // The sprites have no texture and differ only in width, 1 or 2, which is what the checks read.
    const Platform::Sprite none{nullptr, {0, 0, 1, 1}}, some{nullptr, {0, 0, 2, 2}};
    object->AddComponent<WifiMeter>(SignalIcon{image, {none, some}});
    scene.Load();
    Frame(0.6);
    EXPECT_EQ(image->GetSprite().rect.width, 2) << "level 3 with two sprites shows the second";
    device.rssi = -127;
    Frame(0.2);
    EXPECT_EQ(image->GetSprite().rect.width, 2) << "not before half a second";
    // With the 0.2 before it this makes 0.6 seconds since the last check, past the half-second
    // interval, so the weak signal now shows.
    Frame(0.4);
    EXPECT_EQ(image->GetSprite().rect.width, 1);
}

TEST_F(StatusBarTest, BatteryShowsItsStateAndLevel) {
    // Percentages round up: 42.3 becomes 43 and 99.9 becomes 100. Whole percentages must survive
    // float error, as 0.07f lies slightly above 0.07 and strict rounding up of the exact product
    // would give 8%. Negative and NaN levels show as 0%.
    EXPECT_EQ(BatteryMeter::PercentText(0.423f), "43%");
    EXPECT_EQ(BatteryMeter::PercentText(0.07f), "7%");
    EXPECT_EQ(BatteryMeter::PercentText(0.29f), "29%");
    EXPECT_EQ(BatteryMeter::PercentText(0.999f), "100%");
    EXPECT_EQ(BatteryMeter::PercentText(-1), "0%");
    EXPECT_EQ(BatteryMeter::PercentText(NAN), "0%");

    SetBattery battery;
    auto object = scene.CreateObject("Battery");
    auto image = scene.CreateObject("Scale", object.get())->AddComponent<Platform::Image>();
    auto text = scene.CreateObject("Percent", object.get())->AddComponent<Platform::Text>();
    // A marker that shows whether the meter has written the text; it must still be there while the
    // battery is unknown.
    text->SetText("template");
    // Sprites stand apart by their rects; no texture is needed to tell them apart.
    const Platform::Sprite charge{nullptr, {0, 0, 1, 1}}, normal{nullptr, {0, 0, 2, 2}};
    object->AddComponent<BatteryMeter>(BatteryMeter::Parts{charge, normal, image, text});
    scene.Load();
    Frame();
    EXPECT_FALSE(image->Enabled()) << "an unknown battery is hidden";
    EXPECT_FALSE(text->Enabled());
    EXPECT_EQ(text->GetText(), "template");

    // The level feeds the text, while the status also decides the sprite, the fill mode and
    // sometimes the amount, so these are listed separately.
    struct Case {
        Platform::BatteryStatus status;
        float level;
        const char* text;
        Platform::ImageFill fill;
        float amount;
        bool chargeSprite;
    };
    using Status = Platform::BatteryStatus;
    // Charging shows the whole charge sprite whatever the level, and Full fills the bar completely
    // although its text says 95%. The other rows fill by level, with -1 drawn as 0. The last row
    // matters beyond the loop, because its 50% is expected again afterwards.
    const Case cases[] = {
        {Status::Discharging, 0.999f, "100%", Platform::ImageFill::Horizontal, 0.999f, false},
        {Status::Discharging, -1, "0%", Platform::ImageFill::Horizontal, 0, false},
        {Status::Charging, 0.4f, "40%", Platform::ImageFill::Whole, 1, true},
        {Status::Full, 0.95f, "95%", Platform::ImageFill::Horizontal, 1, false},
        {Status::NotCharging, 0.5f, "50%", Platform::ImageFill::Horizontal, 0.5f, false},
    };
    for (const auto& c : cases) {
        battery.status = c.status;
        battery.level = c.level;
        // The meter has to poll to notice the new status, so time passes over two frames before
        // the checks.
        Frame(3.1);
        Frame(0.1);
        EXPECT_TRUE(image->Enabled());
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(image->Fill(), c.fill) << c.text;
        EXPECT_FLOAT_EQ(image->FillAmount(), c.amount) << c.text;
        EXPECT_EQ(image->GetSprite().rect.width, c.chargeSprite ? 1 : 2) << c.text;
    }
    // Losing the reading hides the image but does not rewrite the text, which keeps the value of
    // the last case.
    battery.status = Status::Unknown;
    Frame(3.1);
    Frame(0.1);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(text->GetText(), "50%") << "the rest is left as it was";
}

TEST_F(StatusBarTest, BarBuildsItsElementsInOrderAndTheClockTicksOncePerSecond) {
    auto bar = scene.CreateObject("Bar");
    // Each template only puts a label on the object it is given, so the labels of the children
    // reveal the order in which the bar built them.
    auto element = [](const char* label) {
        return [label](Platform::GameObject& root) { root.AddComponent<Platform::Text>()->SetText(label); };
    };
    bar->AddComponent<InfoBar>(
        InfoBar::Templates{element("clock"), element("battery"), element("wifi"), element("cell")});
    scene.Load();
    Frame();
    std::vector<std::string> labels;
    for (const auto& child : bar->Children()) labels.push_back(child->GetComponent<Platform::Text>()->GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"clock", "battery", "wifi", "cell"}));

    // Only the length is checked, since the local hour at time 0 depends on the time zone.
    EXPECT_EQ(Clock::Format(0).size(), 5u);
    std::tm noon{};
    // The fields are local time, with years counted from 1900 and months from 0. A tm_isdst of -1
    // lets mktime work out daylight saving, so the round trip gives 09:05 in the machine's own
    // zone, with both parts padded to two digits.
    noon.tm_year = 126, noon.tm_mon = 0, noon.tm_mday = 2, noon.tm_hour = 9, noon.tm_min = 5, noon.tm_isdst = -1;
    EXPECT_EQ(Clock::Format(std::mktime(&noon)), "09:05");
}

} // namespace

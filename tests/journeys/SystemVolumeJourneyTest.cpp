#include "RunningApp.h"
#include "SoundServer.h"

#include "platform/linux/device/LinuxDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "views/player/PlayerUiModeElement.h"
#include "views/settings/VolumeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The player's volume slider and a real sound server's output, kept in step both ways.
class SystemVolumeJourney : public testing::Test {
protected:
    // The player's volume controls, the slider of its settings sheet and the mute switch of its bar, shown as
    // when the user opens the sheet.
    struct Controls {
        Platform::Slider* slider = nullptr;
        Platform::Toggle* mute = nullptr;
    };
    static Controls OpenVolume(RunningApp& app) {
        Controls controls;
        // There is no medium; the sound's controls stand as they do for a video, the one kind that has sound.
        for (auto* mode : app.Host().GetScene().FindObjectsOfType<Vesk::Views::PlayerUiModeElement>(true))
            mode->SetEnabled(false);
        for (auto* view : app.Host().GetScene().FindObjectsOfType<Vesk::Views::Player::VolumeView>(true)) {
            if (auto* slider = view->GetParts().slider.Get()) controls.slider = slider;
            if (auto* toggle = view->GetParts().muteToggle.Get()) controls.mute = toggle;
            for (Platform::GameObject* object = &view->Object(); object; object = object->Parent())
                object->SetActive(true);
        }
        app.Host().Step();
        return controls;
    }
    static bool Near(float value, int percent) { return std::abs(value * 100 - static_cast<float>(percent)) < 0.6f; }
    // The level holds over many frames: neither side writes back what it heard.
    static bool Holds(RunningApp& app, SoundServer& server, Platform::Slider& slider, int percent) {
        for (int frame = 0; frame < 60; ++frame) app.Host().Step();
        return server.VolumePercent() == percent && Near(slider.Value(), percent);
    }

    SoundServer server;
};

TEST_F(SystemVolumeJourney, SliderAndOutputFollowEachOtherAndOutliveTheServer) {
    server.Pactl("set-sink-volume silent 30%");
    // Made once the app's run has set up the environment, which the device's sound thread reads (see the status
    // bar's journey).
    std::optional<Platform::LinuxDevice> device;
    RunningApp app({}, [&device](Wendle::DI::Injector&) { device.emplace(); }, {360, 640});
    const Controls controls = OpenVolume(app);
    ASSERT_TRUE(controls.slider && controls.mute);
    auto& slider = *controls.slider;
    auto& mute = *controls.mute;

    ASSERT_TRUE(app.StepUntil([&] { return Near(slider.Value(), 30); })) << slider.Value();
    EXPECT_EQ(server.VolumePercent(), 30) << "starting changes nothing of the system's volume";

    slider.SetValue(0.62f);
    ASSERT_TRUE(app.StepUntil([&] { return server.VolumePercent() == 62; })) << server.VolumePercent();
    EXPECT_TRUE(Holds(app, server, slider, 62));

    server.Pactl("set-sink-volume silent 45%");
    ASSERT_TRUE(app.StepUntil([&] { return Near(slider.Value(), 45); })) << slider.Value();
    EXPECT_TRUE(Holds(app, server, slider, 45));

    mute.SetIsOn(true);
    ASSERT_TRUE(app.StepUntil([&] { return server.VolumePercent() == 0; }));
    mute.SetIsOn(false);
    ASSERT_TRUE(app.StepUntil([&] { return server.VolumePercent() == 45; })) << "unmuting restores the level";
    EXPECT_TRUE(Holds(app, server, slider, 45));

    server.Stop();
    for (int frame = 0; frame < 30; ++frame) app.Host().Step();
    slider.SetValue(0.2f);
    for (int frame = 0; frame < 30; ++frame) app.Host().Step();
    EXPECT_TRUE(Near(slider.Value(), 20)) << "without a server the slider still works";
    ASSERT_TRUE(server.Start());
    server.Pactl("set-sink-volume silent 70%");
    ASSERT_TRUE(app.StepUntil([&] { return Near(slider.Value(), 70); })) << slider.Value();
    slider.SetValue(0.35f);
    ASSERT_TRUE(app.StepUntil([&] { return server.VolumePercent() == 35; })) << server.VolumePercent();
}

} // namespace

#include "CommandContext.h"

#include "core/commands/LoadHomeCollectionCommand.h"
#include "platform/input/Input.h"

#include "AnalyticsScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using namespace Vesk;
using Data::StereoPacking;
using ::testing::ElementsAre;

TEST(DisplayCommands, SizeTheDisplayToOneEyesPicture) {
    enum class Signal { Packing, Resolution };
    const struct {
        int frameWidth, frameHeight;
        StereoPacking packingBefore;
        Signal signal;
        StereoPacking packing; // the packing selected, for Signal::Packing
        float width;
        std::vector<std::string> signals;
    } cases[] = {
        {3840,
         1080,
         StereoPacking::Mono,
         Signal::Packing,
         StereoPacking::LeftRight,
         19.2f,
         {"StereoChanged", "AspectRatioChanged"}},
        {1920, 2160, StereoPacking::TopBottom, Signal::Resolution, {}, 19.2f, {"AspectRatioChanged"}},
        {3841,
         1080,
         StereoPacking::Mono,
         Signal::Packing,
         StereoPacking::LeftRight,
         19.2f,
         {"StereoChanged", "AspectRatioChanged"}},
        // Unknown frame size: the display's default shape, announced although nothing changed.
        {0, 0, StereoPacking::Mono, Signal::Packing, StereoPacking::Mono, 16.2f, {"AspectRatioChanged"}},
        {1920, 1080, StereoPacking::Mono, Signal::Resolution, {}, 19.2f, {"AspectRatioChanged"}},
    };
    for (const auto& testCase : cases) {
        CommandContext app;
        const auto display = app.Get<Models::DisplayModel>();
        const auto player = app.Get<Models::PlayerModel>();
        display->SetStereoPacking(testCase.packingBefore);
        player->FrameWidth = testCase.frameWidth;
        player->FrameHeight = testCase.frameHeight;
        std::vector<std::string> signals;
        app.Bus().On<Models::DisplayModel::StereoChanged>([&](const auto&) { signals.push_back("StereoChanged"); });
        app.Bus().On<Models::DisplayModel::AspectRatioChanged>(
            [&](const auto&) { signals.push_back("AspectRatioChanged"); });
        if (testCase.signal == Signal::Packing)
            app.Emit(Events::SelectStereoPacking{testCase.packing});
        else
            app.Emit(Events::PlayerContentResolutionChanged{999, 999}); // the model's size counts, not the signal's
        EXPECT_FLOAT_EQ(display->DisplayWidth(), testCase.width) << testCase.frameWidth << "x" << testCase.frameHeight;
        EXPECT_FLOAT_EQ(display->DisplayHeight(), 10.8f);
        EXPECT_EQ(signals, testCase.signals) << testCase.frameWidth << "x" << testCase.frameHeight;
    }
}

TEST(DisplayCommands, SetTheTypeAndZoomWithinLimits) {
    CommandContext app;
    app.Emit(Events::SelectDisplayType{DisplayType::D180});
    EXPECT_EQ(app.Get<Models::DisplayModel>()->CurrentDisplayType(), DisplayType::D180);

    const auto camera = app.Get<Models::CameraModel>();
    const struct {
        float delta, fov;
    } zooms[] = {{100, 25}, {-50, 75}, {-100, 120}, {40, 80}};
    for (const auto& zoom : zooms) {
        app.Emit(Events::ZoomDisplayBy{zoom.delta});
        EXPECT_FLOAT_EQ(camera->FovCurrent, zoom.fov) << zoom.delta;
    }
}

class FakeAttitudeSensor final : public Platform::IAttitudeSensor {
public:
    bool Supported() const override { return true; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    Platform::Quat Attitude() const override { return Platform::Identity(); }
    Platform::Vec3 Gravity() const override { return Platform::Vec3(0); }

private:
    bool _enabled = false;
};

TEST(ViewCommands, GyroModeFollowsTheSensorOrTellsTheUserThereIsNone) {
    for (const bool hasGyroscope : {true, false}) {
        AnalyticsScope analytics;
        Platform::Input input;
        if (hasGyroscope) input.SetAttitudeSensor(std::make_unique<FakeAttitudeSensor>());
        CommandContext app;
        const auto view = app.Get<Models::UserViewModel>();
        std::vector<std::string> states;
        for (int toggle = 0; toggle < 2; ++toggle) {
            app.Emit(Events::ToggleGyroMode{});
            states.push_back(fmt::format("{}/{}", view->IsGyroModeEnabled, input.AttitudeSensor().Enabled()));
        }
        if (hasGyroscope) {
            EXPECT_THAT(states, ElementsAre("true/true", "false/false"));
            EXPECT_THAT(analytics.client.Names(), testing::SizeIs(2));
            EXPECT_TRUE(app.messages.empty());
        } else {
            EXPECT_THAT(states, ElementsAre("false/false", "false/false"));
            EXPECT_TRUE(analytics.client.events.empty());
            EXPECT_THAT(app.messages, ElementsAre("error.gyro_not_supported", "error.gyro_not_supported"));
        }
    }
}

TEST(ViewCommands, VrModeAndHomeAreSetBeforeOtherHandlersRun) {
    CommandContext app;
    const auto view = app.Get<Models::UserViewModel>();
    const auto ui = app.Get<Models::UiModel>();
    std::vector<std::string> seen;
    app.Bus().On<Events::EnterVrMode>([&](const auto&) { seen.push_back(fmt::format("enter {}", view->IsVrMode)); });
    app.Bus().On<Events::VrModeClosed>([&](const auto&) { seen.push_back(fmt::format("closed {}", view->IsVrMode)); });
    app.Bus().On<Events::NavigateHome>(
        [&](const auto&) { seen.push_back(fmt::format("home {}", ui->CurrentLocation())); });
    app.Emit(Events::EnterVrMode{});
    app.Emit(Events::VrModeClosed{});
    app.Emit(Events::NavigateHome{});
    EXPECT_THAT(seen, ElementsAre("enter true", "closed false", "home Home"));
}

TEST(NavigationCommands, TheHomeFeedIsOnTheMediaHost) {
    CommandContext app;
    std::vector<std::string> requests;
    app.Bus().On<Events::LoadCollectionRequest>(
        [&](const Events::LoadCollectionRequest& e) { requests.push_back(e.Url()); });
    for (const std::string host : {"https://media.example.org/", "http://127.0.0.1:8080", ""}) {
        Commands::LoadHomeCollectionCommand::SetMediaHost(host);
        app.Emit(Events::LoadHomeCollectionRequest{});
    }
    EXPECT_THAT(requests,
                ElementsAre("https://media.example.org/feed_v1.5.json", "http://127.0.0.1:8080/feed_v1.5.json"));
}

} // namespace

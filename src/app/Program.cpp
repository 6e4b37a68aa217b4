#include "app/Program.h"

#include "app/AppRuntime.h"
#include "core/commands/HandleDeepLinkCommand.h"
#include "media/MediaUrlUtil.h"
#include "platform/base/Log.h"
#include "platform/linux/GStreamerCamera.h"
#include "platform/linux/Host.h"
#include "platform/linux/IioAttitudeSensor.h"
#include "platform/linux/JsonPreferenceStore.h"
#include "platform/linux/LinuxScreen.h"
#include "platform/linux/LinuxUrlOpener.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/device/LinuxDevice.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/video/MediaFramework.h"
#include "platform/video/VideoOpenAhead.h"
#include "platform/video/VideoPropertiesReader.h"

#include <cstdio>
#include <optional>

namespace App {
namespace {

// The local video the app is opened with, if it is: its properties are read and it opens beside the window's
// and the scene's set-up, so that its player is ready, or nearly, as the scene starts rather than only opening
// then. Empty for any other link.
std::string LaunchVideoOf(const std::string& link) {
    if (!link.starts_with(Vesk::Commands::HandleDeepLinkCommand::FileScheme)) return {};
    std::string file = Vesk::Commands::HandleDeepLinkCommand::ExtractLocalPath(link);
    if (Vesk::Utils::MediaUrlUtil::GetMediaTypeFromUrl(file) != Vesk::Data::MediaType::Video) return {};
    return file;
}

} // namespace

Program::Program(LaunchSettings settings, const Platform::IApplicationInfo& info)
    : _settings(std::move(settings)), _info(info) {}

int Program::Run() {
    Platform::SteadyClock clock;
    const double started = clock.NowSeconds();
    // Decided before the window is made: a later start shows no window of its own, not even for a moment.
    Platform::SingleInstance instance(Platform::SingleInstance::ApplicationId, _settings.launchLink);
    if (instance.Role() == Platform::InstanceRole::HandedOver) return 0;
    Platform::MediaFramework::StartSoon();
    const std::string launchVideo = LaunchVideoOf(_settings.launchLink);
    if (!launchVideo.empty()) Platform::VideoPropertiesReader::ReadAhead(launchVideo);
    Platform::WindowParameters window{.title = _info.ProductName()};
    if (_settings.window) window.logicalSize = {_settings.window->width, _settings.window->height};

    std::optional<Platform::Host> host;
    try {
        host.emplace(clock, window);
    } catch (const Platform::WindowError& error) {
        std::fprintf(stderr, "talvo-vesk: %s\n", error.what());
        return 1;
    }
    // Once the GL context tells the largest picture it takes.
    std::optional<Platform::VideoOpenAhead> ahead;
    if (!launchVideo.empty()) ahead.emplace(launchVideo);
    // A device without the sensors keeps the input's null sensor: no gyroscope, held upright.
    if (auto sensor = Platform::IioAttitudeSensor::Open()) host->GetInput().SetAttitudeSensor(std::move(sensor));
    Platform::Scene& scene = host->GetScene();
    Platform::LinuxScreen screen(host->GetWindow());
    Platform::Screen::Install(&screen);
    Platform::GStreamerCamera camera;
    Platform::CameraCapture::Install(&camera);
    Platform::JsonPreferenceStore preferences(_info.ConfigurationPath() / "preferences.json", clock);
    preferences.AttachTo(scene);

    Platform::AnalyticsClient analytics(
        {.url = _settings.hosts.analyticsUrl, .folder = _info.PersistentDataPath() / "analytics"});
    Platform::CloudServices::Install(&analytics);
    // Before the scene, whose volume service reads the device when it is created.
    Platform::LinuxDevice device;
    Platform::LinuxUrlOpener urls;
    Platform::UrlOpener::Install(&urls);

    AppRuntime runtime(scene, preferences, _info, _settings);
    host->SetDrawHook([&runtime](Platform::Extent size) { return runtime.Draw(size); });
    host->SetDrawnObserver([&clock, started, first = true](Platform::Extent) mutable {
        if (!first) return;
        first = false;
        Platform::Log::Info("[Program] first frame drawn {:.2f} s after start", clock.NowSeconds() - started);
    });
    instance.SetReceiver([&runtime, &window = host->GetWindow()](const std::string& link) {
        window.Raise();
        if (!link.empty()) runtime.Links().Deliver(link);
    });
    scene.Load();
    const int status = host->Run();
    // The session's last events were recorded as the app quit; what cannot go within the flush's limit is
    // kept for the next run.
    analytics.FlushAtQuit();
    Platform::CloudServices::Install(nullptr);
    Platform::UrlOpener::Install(nullptr);
    instance.SetReceiver({});
    Platform::CameraCapture::Install(nullptr);
    Platform::Screen::Install(nullptr);
    return status;
}

} // namespace App

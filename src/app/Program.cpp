#include "app/Program.h"

#include "app/Bootstrap.h"
#include "app/scene/MainScene.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/linux/Host.h"
#include "platform/linux/JsonPreferenceStore.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Shader.h"

#include <cstdio>

namespace App {

Program::Program(LaunchSettings settings, const Platform::IApplicationInfo& info)
    : _settings(std::move(settings)), _info(info) {}

int Program::Run() {
    Platform::SteadyClock clock;
    const double started = clock.NowSeconds();
    Platform::WindowParameters window{.title = _info.ProductName()};
    if (_settings.window) window.logicalSize = {_settings.window->width, _settings.window->height};

    std::optional<Platform::Host> host;
    try {
        host.emplace(clock, window);
    } catch (const Platform::WindowError& error) {
        std::fprintf(stderr, "talvo-vesk: %s\n", error.what());
        return 1;
    }
    Platform::Scene& scene = host->GetScene();

    Platform::JsonPreferenceStore preferences(_info.ConfigurationPath() / "preferences.json", clock);
    preferences.AttachTo(scene);
    Platform::Preferences::Install(&preferences);
    Platform::Application::Install(&_info);

    Platform::AnalyticsClient analytics(
        {.url = _settings.hosts.analyticsUrl, .folder = _info.PersistentDataPath() / "analytics"});
    Platform::CloudServices::Install(&analytics);

    Bootstrap::Initialize();

    Platform::Shader::SetFolder(_info.AssetsPath() / "shaders");
    Platform::SceneRenderer renderer(scene);
    host->SetDrawHook([&renderer](Platform::Extent size) {
        renderer.SetFramebufferSize(size.width, size.height);
        return renderer.DrawIfChanged();
    });
    host->SetDrawnObserver([&clock, started, first = true](Platform::Extent) mutable {
        if (!first) return;
        first = false;
        Platform::Log::Info("[Program] first frame drawn {:.2f} s after start", clock.NowSeconds() - started);
    });

    MainScene::Build(scene);
    scene.Load();
    const int status = host->Run();
    // The session's last events were recorded as the app quit; what cannot go within the flush's limit is
    // kept for the next run.
    analytics.FlushAtQuit();
    Platform::CloudServices::Install(nullptr);
    Platform::Application::Install(nullptr);
    Platform::Preferences::Install(nullptr);
    return status;
}

} // namespace App

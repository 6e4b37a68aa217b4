/*
 * Wires the app together in dependency order: global services are installed first, then hosts and
 * the shader folder are set, then the renderers and XR loaders are made, and the scene's objects
 * come last. The destructor removes the installed pointers, and Draw serves the window each frame.
 */
#include "app/AppRuntime.h"

#include "app/Bootstrap.h"
#include "app/scene/MainScene.h"
#include "app/scene/SiteHost.h"
#include "app/scene/VrScene.h"
#include "core/commands/LoadHomeCollectionCommand.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/render/Shader.h"
#include "platform/xr/ViewerLoader.h"

namespace App {

// The preference store and application info are installed as pointers, not copied, so both must
// outlive this object.
AppRuntime::AppRuntime(Platform::Scene& scene, Platform::IPreferenceStore& preferences,
                       const Platform::IApplicationInfo& info, const LaunchSettings& settings)
    : _links(settings.launchLink) {
    Platform::Preferences::Install(&preferences);
    Platform::Application::Install(&info);
    // Before the scene exists, so that the deep-link service finds the launch link when it starts.
    Platform::DeepLinks::Install(&_links);
    Platform::Shader::SetFolder(info.AssetsPath() / "shaders");
    Vesk::Commands::LoadHomeCollectionCommand::SetMediaHost(settings.hosts.mediaHost);
    SiteHost::Set(settings.hosts.siteHost);
    _renderer.emplace(scene);
    // The interface and the viewer's loader both take the scene renderer, so it has to exist
    // before them.
    _interface.emplace(scene, *_renderer);
    std::vector<std::shared_ptr<Platform::XrLoader>> loaders{std::make_shared<Platform::ViewerLoader>(*_renderer)};
    _xr.emplace(std::make_unique<Platform::XrLoaderManager>(std::move(loaders)));
    Platform::XrGeneralSettings::Install(&*_xr);
    Bootstrap::Initialize();
    MainScene::Build(scene, info);
    if (settings.startInVr) VrScene::EnterAtStart(scene);
}

// This body runs before the members are destroyed, so the global pointers to _xr and _links are
// cleared while both still exist.
AppRuntime::~AppRuntime() {
    Platform::XrGeneralSettings::Install(nullptr);
    Platform::Application::Install(nullptr);
    Platform::DeepLinks::Install(nullptr);
    Platform::Preferences::Install(nullptr);
}

bool AppRuntime::Draw(Platform::Extent drawableSize) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made in the constructor
    _renderer->SetFramebufferSize(drawableSize.width, drawableSize.height);
    Platform::Screen::SetSize({static_cast<float>(drawableSize.width), static_cast<float>(drawableSize.height)});
    return _renderer->DrawIfChanged(); // NOLINT(bugprone-unchecked-optional-access)
}

} // namespace App

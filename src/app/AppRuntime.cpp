#include "app/AppRuntime.h"

#include "app/Bootstrap.h"
#include "app/scene/MainScene.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/render/Shader.h"

namespace App {

AppRuntime::AppRuntime(Platform::Scene& scene, Platform::IPreferenceStore& preferences,
                       const Platform::IApplicationInfo& info, const LaunchSettings& /*settings*/) {
    Platform::Preferences::Install(&preferences);
    Platform::Application::Install(&info);
    Platform::Shader::SetFolder(info.AssetsPath() / "shaders");
    _renderer.emplace(scene);
    Bootstrap::Initialize();
    MainScene::Build(scene, info);
}

AppRuntime::~AppRuntime() {
    Platform::Application::Install(nullptr);
    Platform::Preferences::Install(nullptr);
}

bool AppRuntime::Draw(Platform::Extent drawableSize) {
    _renderer->SetFramebufferSize(drawableSize.width, drawableSize.height);
    return _renderer->DrawIfChanged();
}

} // namespace App

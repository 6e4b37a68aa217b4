#pragma once

#include "app/LaunchSettings.h"
#include "platform/device/DeepLinks.h"
#include "platform/device/IApplicationInfo.h"
#include "platform/device/IPreferenceStore.h"
#include "platform/linux/Window.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRenderer.h"
#include "platform/xr/XrLoaderManager.h"

#include <optional>

namespace App {

// What the app puts between a window and its frame loop: the installed preference store and deep links, the
// started root context, the renderer and the scene's objects. The program runs it on its window; tests run it on an
// offscreen host. The scene is loaded by the owner once this exists. Main thread, with the GL context current.
class AppRuntime {
public:
    AppRuntime(Platform::Scene& scene, Platform::IPreferenceStore& preferences, const Platform::IApplicationInfo& info,
               const LaunchSettings& settings);
    AppRuntime(const AppRuntime&) = delete;
    AppRuntime& operator=(const AppRuntime&) = delete;
    ~AppRuntime();

    // The window's draw hook: draws the scene when it changed; says whether it drew.
    bool Draw(Platform::Extent drawableSize);

    // The launch link and the delivery of later links, as installed for the app; the program delivers here.
    Platform::DeepLinks& Links() { return _links; }

private:
    Platform::DeepLinks _links;
    std::optional<Platform::SceneRenderer> _renderer; // made once the shaders' folder is known
    // The phone viewer's loader draws through the renderer, so it goes first.
    std::optional<Platform::XrGeneralSettings> _xr;
    // The screens' canvases, drawn over the scene; destroyed before the scene renderer it joins.
    std::optional<Platform::UiRenderer> _interface;
};

} // namespace App

#pragma once

#include "platform/device/IApplicationInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace App {

// The app settings screen: night mode, language, the inversion of dragging per axis, and the terms and privacy
// pages where the app has a web site. It is one canvas whose root object is the screen: built hidden, shown and
// hidden by setting that object active; its back button asks for home (NavigateHome).
class SettingsScreen {
public:
    static constexpr const char* RootName = "Settings Screen";

    // The links go to the site of SiteHost, opened in the browser; the foot shows the app's version.
    static Platform::Ref<Platform::GameObject> Build(Platform::Scene& scene, const Platform::IApplicationInfo& info);
};

} // namespace App

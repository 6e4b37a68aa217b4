#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "views/settings/ConsentDialogView.h"

namespace App {

// The consent dialog above every screen, a card on a dimmed overlay with the question, the terms and privacy
// links of the site of SiteHost and the Decline and Accept buttons, and the analytics lifecycle that shows it
// when the user has not answered yet. It keeps the answer in the preference store; links open in the browser.
class ConsentDialog {
public:
    static constexpr const char* RootName = "Consent Dialog";

    // The preference store must be installed, and outlive the scene.
    static Platform::Ref<Vesk::Views::ConsentDialogView> Build(Platform::Scene& scene);
};

} // namespace App

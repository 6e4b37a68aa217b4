/*
 * Deactivates its object on Awake unless this is a debug build.
 */
#include "views/widgets/DevElement.h"

#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"

namespace Vesk {

void DevElement::Awake() {
    // With no application installed, the build counts as not debug.
    const bool debug =
        Platform::Application::Installed() && Platform::Application::Info().Build() == Platform::BuildKind::Debug;
    if (!debug) Object().SetActive(false);
}

} // namespace Vesk

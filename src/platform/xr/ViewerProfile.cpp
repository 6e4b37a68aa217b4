/*
 * Supplies the default optics: lenses 64 mm apart and 39 mm from the screen, seeing 50 degrees to
 * each side.
 */
#include "platform/xr/ViewerProfile.h"

namespace Platform {

ViewerProfile ViewerProfile::BuiltIn() {
    return {.maker = "Talvo Vesk",
            .model = "Standard viewer",
            .screenToLens = 0.039f,
            .interLens = 0.064f,
            .trayToLensCentre = 0.035f,
            .leftEyeField = {50, 50, 50, 50},
            .distortion = {0.34f, 0.55f},
            .alignment = LensAlignment::Bottom};
}

} // namespace Platform

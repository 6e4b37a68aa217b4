#include "viewing/camera/CameraZoomController.h"

namespace Vesk::ScreenControl {

void CameraZoomController::LateUpdate() {
    auto* camera = targetCamera.Get();
    // Set only on a change: every set asks for a redraw, and an unchanged picture is not drawn again.
    if (camera && camera->FieldOfView() != cameraModel->FovCurrent) camera->SetFieldOfView(cameraModel->FovCurrent);
}

} // namespace Vesk::ScreenControl

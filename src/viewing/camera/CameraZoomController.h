#pragma once

#include "core/models/CameraModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace Vesk::ScreenControl {

// Keeps the phone-mode camera's vertical field of view equal to CameraModel::FovCurrent, after all per-frame
// work, so that a pinch shows in the frame it happened. Main thread.
class CameraZoomController : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<CameraZoomController, ControlBehaviour>& m) {
        m.Field("cameraModel", &CameraZoomController::cameraModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::Camera> targetCamera;

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<Models::CameraModel> cameraModel;
};

} // namespace Vesk::ScreenControl

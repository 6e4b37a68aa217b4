#pragma once

#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

// Shows a horizon marker one unit along the gaze while the user recentres the view. Within 30° of the
// reference's horizon the marker stands level; beyond that it faces along the gaze, so that it stays
// readable when the user looks far up or down. Works after all per-frame work. Main thread.
class Horizon : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<Horizon, ControlBehaviour>& m) {
        m.Field("userViewModel", &Horizon::userViewModel);
    }

    static constexpr float LevelWithinDegrees = 30;

    // Set in the scene; without the camera or the reference the component switches itself off.
    Platform::Ref<Platform::GameObject> cameraTransform;
    // Its up direction defines the horizon.
    Platform::Ref<Platform::GameObject> referenceTransform;
    // The marker; required.
    Platform::Ref<Platform::GameObject> horizonView;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};

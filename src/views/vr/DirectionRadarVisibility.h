#pragma once

#include "core/models/DisplayModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace Vesk::App::View::Vr {

// Shows the compass only for panoramas (180° and 360°), where there is a front to lose. Main thread.
class DirectionRadarVisibility : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<DirectionRadarVisibility, ControlBehaviour>& m) {
        m.Field("displayModel", &DirectionRadarVisibility::displayModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::GameObject> radarObject;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Vesk::Models::DisplayModel> displayModel;
};

} // namespace Vesk::App::View::Vr

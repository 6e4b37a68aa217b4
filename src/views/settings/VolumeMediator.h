#pragma once

#include "core/models/VolumeModel.h"
#include "framework/context/ControlBehaviour.h"
#include "views/settings/VolumeView.h"

#include <memory>

namespace Vesk::Views::Player {

// Connects the VolumeView on its own object to the volume model: moving the slider or flipping the mute switch
// changes the model, and while enabled the view shows every change of the model. Add it with AddTo, which adds
// the view first. Main thread.
class VolumeMediator : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<VolumeMediator, ControlBehaviour>& m) {
        m.Field("view", &VolumeMediator::view);
        m.Field("model", &VolumeMediator::model);
    }

    // The view and then the mediator on the object; the view's parts are the caller's to set before the first
    // frame.
    static VolumeView& AddTo(Platform::GameObject& object);

protected:
    void OnCreated() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<VolumeView> view;
    std::shared_ptr<Models::VolumeModel> model;
};

} // namespace Vesk::Views::Player

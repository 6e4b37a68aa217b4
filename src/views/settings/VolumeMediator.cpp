/*
 * Links slider and mute switch to the volume model in both directions. Control events go to the
 * model, and its VolumeChanged event leads through Refresh back to the view.
 */
#include "views/settings/VolumeMediator.h"

#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Vesk::Views::Player {

VolumeView& VolumeMediator::AddTo(Platform::GameObject& object) {
    // The view comes first because the mediator's OnCreated throws when it has no view.
    VolumeView& added = *object.AddComponent<VolumeView>();
    object.AddComponent<VolumeMediator>();
    return added;
}

void VolumeMediator::OnCreated() {
    ControlBehaviour::OnCreated();
    if (!view) throw std::logic_error("[VolumeMediator] needs a VolumeView on its object");
}

void VolumeMediator::Start() {
    // The parts are read only now, since AddTo's caller sets them after both components were
    // added.
    const VolumeView::Parts& parts = view->GetParts();
    if (Platform::Slider* slider = parts.slider.Get())
        slider->onValueChanged.Add(weak_from_this(), [this](float value) { model->SetVolume(value); });
    if (Platform::Toggle* toggle = parts.muteToggle.Get())
        toggle->onValueChanged.Add(weak_from_this(), [this](bool isOn) { model->SetMute(isOn); });
    // Parts set after OnEnable missed its refresh, so the controls get the values here.
    Refresh();
}

void VolumeMediator::OnEnable() {
    if (!model) return;
    Refresh();
    On<Models::VolumeChanged>(&VolumeMediator::Refresh);
}

void VolumeMediator::OnDisable() { Off<Models::VolumeChanged>(&VolumeMediator::Refresh); }

void VolumeMediator::Refresh() { view->Set(model->Volume(), model->IsMuted()); }

} // namespace Vesk::Views::Player

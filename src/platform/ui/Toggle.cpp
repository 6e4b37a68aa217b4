/*
 * Holds an on/off state and keeps the check graphic and the group in step with it. Clicks and
 * submits pass through Flip to SetIsOn, where the group may refuse a turning off or turn the
 * others off. A toggle is registered with its group only while it is active and enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform {

void Toggle::SetIsOn(bool on, Notification notification) {
    if (on == _isOn) return;
    if (!on && _group && IsActiveAndEnabled() && !_group->MayTurnOff(*this)) return;
    // Set before the group and the listeners are told, so they already see the new state. The
    // others' listeners run before this toggle's own.
    _isOn = on;
    if (on && _group && IsActiveAndEnabled()) _group->NotifyToggleOn(*this);
    ShowCheck();
    if (notification == Notification::Send) onValueChanged.Invoke(_isOn);
}

Graphic* Toggle::Check() const { return _check.Get(); }
ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetCheck(Ref<Graphic> graphic) {
    _check = std::move(graphic);
    ShowCheck();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = std::move(group);
    if (ToggleGroup* joined = _group.Get(); joined && IsActiveAndEnabled()) {
        joined->Register(*this);
        if (_isOn) joined->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        // A toggle turned on while disabled did not tell the group, so it does now.
        if (_isOn) group->NotifyToggleOn(*this);
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == MouseButton::Primary) Flip();
}

void Toggle::OnSubmit(BaseEventData& data) {
    Flip();
    data.Use();
}

void Toggle::Flip() {
    // Only user input stops here; SetIsOn also works on a toggle that is not interactable.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* check = _check.Get()) check->SetEnabled(_isOn);
}

} // namespace Platform

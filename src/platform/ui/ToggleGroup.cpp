/*
 * Keeps the list of registered toggles and lets one be on at a time. A toggle asks MayTurnOff
 * before going off and calls NotifyToggleOn after going on, which turns the others off through
 * their own SetIsOn.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Platform {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& item) { return !item; });
    // SetGroup and OnEnable both register, so a toggle may come twice; it is listed once.
    for (const auto& item : _toggles)
        if (item.Get() == &toggle) return;
    _toggles.emplace_back(std::static_pointer_cast<Toggle>(toggle.shared_from_this()));
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& item) { return !item || item.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    // A copy: turning one off tells its listeners, who may change the group.
    const auto toggles = _toggles;
    for (const auto& item : toggles) {
        Toggle* other = item.Get();
        if (!other || other == &toggle || !other->IsOn()) continue;
        // Forced off: the group allows it, as another is on.
        _forcingOff = true;
        other->SetIsOn(false);
        _forcingOff = false;
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& item : _toggles)
        if (Toggle* toggle = item.Get(); toggle && toggle->IsOn() && toggle->IsActiveAndEnabled()) on.push_back(toggle);
    return on;
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (_forcingOff) return true;
    const auto on = ActiveToggles();
    // With only A on, A may not go off; if B is on and active too, it may. Toggles that are on but
    // inactive do not count.
    return std::any_of(on.begin(), on.end(), [&](const Toggle* other) { return other != &toggle; });
}

} // namespace Platform

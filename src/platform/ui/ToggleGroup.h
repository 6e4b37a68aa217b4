#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Platform {

class Toggle;

// Keeps at most one of its toggles on, and exactly one once any is: a click on the one that is on leaves it on.
// Toggles join with Toggle::SetGroup. Main thread.
class ToggleGroup : public Component {
public:
    // Turns every other enabled toggle of the group off.
    void NotifyToggleOn(const Toggle& toggle);
    std::vector<Toggle*> ActiveToggles() const;
    // Whether the toggle may go off now.
    bool MayTurnOff(const Toggle& toggle) const;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);

private:
    std::vector<Ref<Toggle>> _toggles;
    bool _forcingOff = false; // while NotifyToggleOn turns the others off
};

} // namespace Platform

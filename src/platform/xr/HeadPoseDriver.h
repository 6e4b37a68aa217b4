#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

// While enabled, turns its object as the wearer's head turns, from the running viewer's tracking, in each
// frame's drawing step. Disabled, the object keeps the orientation it had before, as the app gave it.
// Main thread.
class HeadPoseDriver : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _subscription = 0;
    Quat _ownRotation = Identity();
};

} // namespace Platform

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Turns its object to the heading of a target, each frame after all per-frame work, dropping the target's
// pitch and roll: what stands around the viewer turns with them but stays upright. Main thread.
class YawSync : public Platform::Component {
public:
    // Optional; without it nothing turns.
    Platform::Ref<Platform::GameObject> target;

protected:
    void LateUpdate() override;
};

#pragma once

#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Platform {

class BaseRaycaster;

// One thing a pointer's ray or screen point met, as a raycaster reports it. Distances are in world units along
// the ray (for a screen-space canvas, pixels in front of the screen, which is 0); the screen position is in
// framebuffer pixels from the bottom-left corner. Objects are weak: a result kept from an earlier frame reads as
// empty once its object is gone. Main thread.
struct RaycastResult {
    Ref<GameObject> object;
    Ref<BaseRaycaster> raycaster;
    float distance = 0;
    // The result's place in the list its raycaster appended to, which keeps equal results in the order found.
    int index = 0;
    // The graphic's depth in its canvas's drawing order; later-drawn (higher) lies on top.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0};
    Vec2 screenPosition{0};

    GameObject* Object() const { return object.Get(); }
    // Whether both its object and its raycaster still exist.
    bool IsValid() const;
};

} // namespace Platform

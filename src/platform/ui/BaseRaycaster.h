#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace Platform {

class Camera;
class PointerEventData;

// Something the event system asks, for every pointer, what lies under it. Every enabled raycaster on an active
// object takes part; EventSystem::RaycastAll gathers and sorts what they find. A subclass appends its hits in
// its own order and fills the fields of RaycastResult it knows of. Main thread.
class BaseRaycaster : public Component {
public:
    // Appends what the pointer meets; may look at a subclass of the pointer data (a ray) and ignore others.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) = 0;
    // The camera through which its screen points are seen; null for a screen-space canvas.
    virtual Camera* EventCamera() const = 0;
    // Among raycasters, a higher priority sorts first before their hits are compared: a screen-space
    // canvas's sorting order, say. 0 when it has none.
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }

    // The raycasters that take part now, in the order they were enabled.
    static std::vector<BaseRaycaster*> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A handle to this raycaster, for the results it appends.
    Ref<BaseRaycaster> Self();
};

} // namespace Platform

#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace Platform {

class EventSystem;
class PointerEventData;

// The base of the components that turn one kind of input into UI events. It sits on the event system's object;
// the event system calls, on the main thread:
//   UpdateModule          every frame while the module is enabled;
//   IsModuleSupported, ShouldActivateModule   when it settles which module is current;
//   ActivateModule, DeactivateModule          when the module becomes or stops being current;
//   Process               every frame while it is current.
// A subclass overrides these steps, and builds its events from the shared event data, the raycast cache and the
// hover step below.
class InputModule : public Component {
public:
    virtual void Process() = 0;
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    // Whether it has input to act on; the base says yes while it is enabled.
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Whether the pointer is over an object a raycaster hit, as this module last saw it.
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

protected:
    // The event system on this object; a module without one does nothing.
    EventSystem* GetEventSystem() const;
    // Event data reset for a new event; one object, reused.
    BaseEventData& GetBaseEventData();
    // A navigation step: the direction is the larger component's, none when both lie within the dead zone.
    AxisEventData& GetAxisEventData(float x, float y, float deadZone);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone);
    // The first valid result, or an empty one.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // Hover: sends exit to what the pointer left and enter to what it reached, each object from the old or new
    // one up to their common ancestor (which stays hovered and hears nothing), and makes `entered` the
    // pointer's entered object. A null `entered` exits everything.
    void HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* entered);

    // Scratch for RaycastAll, cleared after each use.
    std::vector<RaycastResult> _raycastResultCache;

private:
    std::unique_ptr<BaseEventData> _baseEventData;
    std::unique_ptr<AxisEventData> _axisEventData;
};

} // namespace Platform

#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace Platform {

class InputModule;
class PointerEventData;

// The hub of UI input, one component in the scene (the most recently enabled one is Current). In the frame's
// EventSystem stage it updates its object's input modules, keeps one of them current (the first enabled one
// that asks to be, or failing that the first supported one) and lets that one process the frame's input. Only
// one module should be enabled at a time: the app enables the touch and pointer module on the phone screen and
// its VR module in the headset, and a module that gets disabled hands over at the next frame.
//
// It holds the selection (the object keyboard and gamepad navigation acts on), the drag threshold, and
// RaycastAll, which asks every active raycaster and sorts the hits. Main thread.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    InputModule* CurrentInputModule() const;

    GameObject* SelectedObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (either may be null); ignored while a change is under way.
    void SetSelectedObject(GameObject* object);
    void SetSelectedObject(GameObject* object, BaseEventData& data);
    bool AlreadySelecting() const { return _selecting; }
    // What navigation starts from when nothing is selected.
    GameObject* FirstSelectedObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedObject(GameObject* object);

    // Whether the modules send move, submit and cancel to the selection; true by default.
    bool SendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { _sendNavigationEvents = send; }
    // How far a pointer must move from its press before a drag starts, in units (8 by default), and the same
    // in pixels of the display.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }
    float PixelDragThreshold() const;

    // Asks every active raycaster what lies under the pointer and sorts the hits: first the raycaster's camera
    // (screen-space canvases before cameras, a higher camera depth first), its priorities, then sorting layer
    // and order, graphic depth (higher first), distance (nearer first) and the order found. Clears nothing.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;

    // The UI hit test: whether the pointer (a mouse button's id or a finger's) is over an object that a
    // raycaster hit, as the current module last saw it.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The same for a screen point now (pixels from the bottom-left corner), without a module's help.
    bool IsScreenPointOverGameObject(Vec2 screenPoint);

    // One step: updates the modules, settles which is current, lets it process. The frame loop calls it.
    void Tick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeModule(InputModule* module);

    Ref<InputModule> _currentModule;
    Ref<GameObject> _selected;
    Ref<GameObject> _firstSelected;
    bool _selecting = false;
    bool _sendNavigationEvents = true;
    float _dragThreshold = 8;
};

} // namespace Platform

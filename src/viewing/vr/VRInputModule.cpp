/*
 * Turns the gaze ray into pointer events for UI and physics objects, and passes axis and button
 * navigation to the selected object. Process handles the selection first; BuildGazePointers then
 * casts the ray once and fills three pointers, of which the left one carries the presses. Press,
 * move and drag work on that shared result, and at the end the same hit goes to the GazePointer,
 * whose down and up flags come back as part of the button state. Pointers are kept by id between
 * steps, so each id keeps the same object.
 */
#include "viewing/vr/VRInputModule.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"
#include "platform/xr/Viewer.h"
#include "viewing/vr/GazePointer.h"
#include "viewing/vr/VRPhysicsRaycaster.h"
#include "viewing/vr/VRRaycaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Platform;

namespace {

constexpr float MoveDeadZone = 0.6f;

bool Approximately(float value) { return std::abs(value) < 1e-6f; }

Vec3 UnitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

// The touches that press at the gaze point: the viewer's trigger while it runs, else the screen's own.
std::vector<Touch> GazeTouches() {
    if (Viewer::Running()) return Viewer::TriggerTouches();
    const Input* input = Input::Current();
    return input ? input->Touches() : std::vector<Touch>{};
}

} // namespace

void VRInputModule::UpdateModule() {
    // Keeps two consecutive positions, so that ShouldActivateModule can see the mouse move between
    // updates.
    m_LastMousePosition = m_MousePosition;
    if (const Input* input = Input::Current()) m_MousePosition = input->MousePosition();
}

bool VRInputModule::IsModuleSupported() const {
    const Input* input = Input::Current();
    return m_AllowActivationOnMobileDevice || (input && input->MousePresent());
}

bool VRInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const Input* input = Input::Current();
    if (!input) return false;
    const Vec2 moved = m_MousePosition - m_LastMousePosition;
    return input->ButtonDown(m_SubmitButton) || input->ButtonDown(m_CancelButton) ||
           !Approximately(input->AxisRaw(m_HorizontalAxis)) || !Approximately(input->AxisRaw(m_VerticalAxis)) ||
           glm::dot(moved, moved) > 0 || input->MouseButtonDown(MouseButton::Primary);
}

void VRInputModule::ActivateModule() {
    // Both positions start equal, so that a jump since the last update is not taken for movement.
    if (const Input* input = Input::Current()) m_MousePosition = m_LastMousePosition = input->MousePosition();
    EventSystem* system = GetEventSystem();
    if (!system) return;
    // An existing selection is kept; the system's first object is the fallback.
    GameObject* selected = system->SelectedObject() ? system->SelectedObject() : system->FirstSelectedObject();
    system->SetSelectedObject(selected, GetBaseEventData());
}

void VRInputModule::DeactivateModule() {
    // Everything the gaze hovers hears it leave; the module keeps its own pointers for the next time.
    for (auto& [id, pointer] : m_VRRayPointerData) HandlePointerExitAndEnter(*pointer, nullptr);
    ClearSelection();
}

// True only when this call made the pointer. With Find, or without an event system, an unknown id
// gives false and null, so callers test `data` rather than the result. The map owns the pointer;
// `data` only borrows it.
bool VRInputModule::GetPointerData(int id, RayPointerEventData*& data, Creation create) {
    if (auto found = m_VRRayPointerData.find(id); found != m_VRRayPointerData.end()) {
        data = found->second.get();
        return false;
    }
    if (create == Creation::Find || !GetEventSystem()) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<RayPointerEventData>(*GetEventSystem());
    made->pointerId = id;
    data = made.get();
    // The raw pointer taken above stays good, as moving a unique_ptr does not move the object it
    // owns.
    m_VRRayPointerData.emplace(id, std::move(made));
    return true;
}

void VRInputModule::Process() {
    if (!GetEventSystem()) return;
    const bool used = SendUpdateEventToSelectedObject();
    // Navigation is skipped if the update event was used, and submit is tried only if the move was
    // not used.
    if (GetEventSystem()->SendNavigationEvents() && !used && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();

    // Must come before the pointers are processed: it refreshes their hits and _leftState.
    BuildGazePointers();
    RayPointerEventData* left = nullptr;
    GetPointerData(PointerEventData::MouseLeftId, left, Creation::Find);
    if (left) {
        ProcessPress(*left, _leftState);
        ProcessMove(*left);
        ProcessDrag(*left);
    }
    for (int id : {PointerEventData::MouseRightId, PointerEventData::MouseMiddleId}) {
        RayPointerEventData* other = nullptr;
        GetPointerData(id, other, Creation::Find);
        if (!other) continue;
        // The gaze and the trigger press through the left pointer alone; these two only follow.
        ProcessPress(*other, FramePressState::NotChanged);
        ProcessDrag(*other);
    }
    // Comes last, so the reticle gets the hit that this step's events used; an empty hit is passed
    // on as well.
    if (GazePointer* gaze = GazePointer::instance()) gaze->UpdateFromInputModule(lastRaycast);
}

bool VRInputModule::SendUpdateEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->SelectedObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    EventDispatch::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.Used();
}

bool VRInputModule::SendMoveEventToSelectedObject() {
    const Input* input = Input::Current();
    if (!input) return false;
    const double now = Time::UnscaledTime();
    Vec2 move(input->AxisRaw(m_HorizontalAxis), input->AxisRaw(m_VerticalAxis));
    // An axis goes down in the step in which it leaves its rest.
    const bool horizontalDown = Approximately(m_LastAxes.x) && !Approximately(move.x);
    const bool verticalDown = Approximately(m_LastAxes.y) && !Approximately(move.y);
    // Stored before the early return, so that a return to rest inside the repeat interval is
    // noticed and the next push counts as a new one.
    m_LastAxes = move;
    // A fresh push gets through at once; a held axis waits for m_NextAction, so 10 actions per
    // second means about one every 0.1 s.
    if (!horizontalDown && !verticalDown && !(m_NextAction < now)) return false;

    // A fresh push is raised to full strength: -0.2 becomes -1, beyond the 0.6 dead zone. While
    // the axis is held, later steps use the raw value.
    if (horizontalDown) move.x = move.x < 0 ? -1.0f : move.x > 0 ? 1.0f : 0.0f;
    if (verticalDown) move.y = move.y < 0 ? -1.0f : move.y > 0 ? 1.0f : 0.0f;
    AxisEventData& data = GetAxisEventData(move.x, move.y, MoveDeadZone);
    if (!Approximately(data.moveVector.x) || !Approximately(data.moveVector.y))
        EventDispatch::Execute(GetEventSystem()->SelectedObject(), data, &IMoveHandler::OnMove);
    m_NextAction = now + 1.0 / m_InputActionsPerSecond;
    return data.Used();
}

bool VRInputModule::SendSubmitEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->SelectedObject();
    const Input* input = Input::Current();
    if (!selected || !input) return false;
    BaseEventData& data = GetBaseEventData();
    if (input->ButtonDown(m_SubmitButton)) EventDispatch::Execute(selected, data, &ISubmitHandler::OnSubmit);
    if (input->ButtonDown(m_CancelButton)) EventDispatch::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.Used();
}

void VRInputModule::BuildGazePointers() {
    RayPointerEventData* left = nullptr;
    GetPointerData(PointerEventData::MouseLeftId, left, Creation::Create);
    if (!left) return;
    left->Reset();
    if (const GameObject* ray = rayTransform.Get()) {
        const Transform& transform = ray->GetTransform();
        left->worldSpaceRay = Ray{transform.Position(), UnitOrZero(transform.Forward())};
    }
    left->scrollDelta = Vec2(0);
    // Zero during the cast: the position is known only once the nearest hit's raycaster can
    // project it. It stays zero when another kind of raycaster, or nothing, was hit.
    left->position = Vec2(0);
    left->button = MouseButton::Primary;
    left->useDragThreshold = true;

    GetEventSystem()->RaycastAll(*left, _raycastResultCache);
    RaycastResult nearest = FindNearestRaycast(_raycastResultCache);
    left->pointerCurrentRaycast = nearest;
    _raycastResultCache.clear();

    BaseRaycaster* raycaster = nearest.raycaster.Get();
    if (const auto* ui = dynamic_cast<const VRRaycaster*>(raycaster))
        left->position = ui->GetScreenPosition(nearest);
    else if (const auto* physics = dynamic_cast<const VRPhysicsRaycaster*>(raycaster))
        left->position = physics->GetScreenPos(nearest.worldPosition);

    const std::pair<int, MouseButton> copies[] = {{PointerEventData::MouseRightId, MouseButton::Secondary},
                                                  {PointerEventData::MouseMiddleId, MouseButton::Middle}};
    for (const auto& [id, button] : copies) {
        RayPointerEventData* copy = nullptr;
        GetPointerData(id, copy, Creation::Create);
        // Not null here: Process has made sure of the event system that creation needs.
        copy->position = left->position;
        copy->delta = left->delta;
        copy->scrollDelta = left->scrollDelta;
        copy->pointerCurrentRaycast = left->pointerCurrentRaycast;
        copy->pointerEnter = left->pointerEnter;
        copy->worldSpaceRay = left->worldSpaceRay;
        copy->button = button;
    }
    _leftState = GazeButtonState();
    lastRaycast = nearest;
}

// The dwell click and the touch are merged, so either can press. Only the first touch counts, and
// only with focus; the dwell flags do not depend on focus. A touch that begins while the dwell is
// releasing gives PressedAndReleased.
FramePressState VRInputModule::GazeButtonState() const {
    const GazePointer* gaze = GazePointer::instance();
    bool pressed = gaze && gaze->GetDown();
    bool released = gaze && gaze->GetUp();
    const Input* input = Input::Current();
    if (input && input->HasFocus()) {
        const std::vector<Touch> touches = GazeTouches();
        if (!touches.empty()) {
            const TouchPhase phase = touches.front().phase;
            pressed = pressed || phase == TouchPhase::Began;
            released = released || phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
        }
    }
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

RaycastResult VRInputModule::FindNearestRaycast(const std::vector<RaycastResult>& list) {
    if (list.empty()) return {};
    const RaycastResult* nearest = nullptr;
    for (const RaycastResult& result : list)
        if (result.Object() && (!nearest || result.distance < nearest->distance)) nearest = &result;
    if (!nearest) return {};
    gazeRaycast.clear();
    // Hits within 0.001 of the nearest count as equally near, and the greater depth wins: of hits
    // at 2.0000 with depth 1, 2.0005 with depth 7 and 2.0020 with depth 9, the second is returned.
    // Equal depths keep their order in the list.
    for (const RaycastResult& result : list)
        if (result.Object() && std::abs(result.distance - nearest->distance) < 0.001f) gazeRaycast.push_back(result);
    std::stable_sort(gazeRaycast.begin(), gazeRaycast.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    RaycastResult found = gazeRaycast.front();
    gazeRaycast.clear();
    return found;
}

void VRInputModule::ProcessPress(PointerEventData& pointer, FramePressState state) {
    // A press on nothing finds no handler and presses nothing.
    GameObject* over = pointer.pointerCurrentRaycast.Object();
    PointerInputModule::ProcessPress(pointer, state, PointerKind::Ray);
    const bool released = state == FramePressState::Released || state == FramePressState::PressedAndReleased;
    // `over` was read before the press was handled; a mismatch is only logged and changes nothing.
    if (released && over != pointer.pointerEnter.Get())
        Log::Info("VRInputModule: currentOverGo != pointerEvent.pointerEnter");
}

bool VRInputModule::ShouldStartDrag(const PointerEventData& pointer) const {
    if (!pointer.useDragThreshold) return true;
    // A ray's drag is measured as an angle seen from the press's camera, so depth does not change
    // the threshold: at 1 degree, a point 5 units away has to move about 0.09 units.
    if (dynamic_cast<const RayPointerEventData*>(&pointer)) {
        const BaseRaycaster* raycaster = pointer.pointerPressRaycast.raycaster.Get();
        const Camera* camera = raycaster ? raycaster->EventCamera() : nullptr;
        const Vec3 eye = camera ? camera->GetTransform().Position() : Vec3(0);
        const Vec3 p = UnitOrZero(pointer.pointerPressRaycast.worldPosition - eye);
        const Vec3 q = UnitOrZero(pointer.pointerCurrentRaycast.worldPosition - eye);
        // The cosine falls as the angle grows, so a smaller dot product means a wider turn than
        // the threshold.
        return glm::dot(p, q) < std::cos(angleDragThreshold * std::numbers::pi_v<float> / 180);
    }
    return PointerInputModule::ShouldStartDrag(pointer);
}

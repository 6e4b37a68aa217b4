#include "platform/ui/EventSystem.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/InputModule.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Screen-space canvases have no camera and lie over every camera's picture.
bool SortsBefore(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* first = a.raycaster.Get();
    const BaseRaycaster* second = b.raycaster.Get();
    if (first != second && first && second) {
        const Camera* firstCamera = first->EventCamera();
        const Camera* secondCamera = second->EventCamera();
        if ((firstCamera == nullptr) != (secondCamera == nullptr)) return firstCamera == nullptr;
        if (firstCamera && secondCamera && firstCamera != secondCamera && firstCamera->Depth() != secondCamera->Depth())
            return firstCamera->Depth() > secondCamera->Depth();
        if (first->SortOrderPriority() != second->SortOrderPriority())
            return first->SortOrderPriority() > second->SortOrderPriority();
        if (first->RenderOrderPriority() != second->RenderOrderPriority())
            return first->RenderOrderPriority() > second->RenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth && first == second) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [](const Ref<EventSystem>& system) { return !system; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::Awake() {
    // The scene's stage calls every event system it ever had; only the current one acts.
    std::weak_ptr<Component> weak = weak_from_this();
    Object().GetScene().AddSystem(FramePhase::EventSystem, [weak] {
        const auto self = std::static_pointer_cast<EventSystem>(weak.lock());
        if (self && !self->IsDestroyed() && self.get() == Current()) self->Tick();
    });
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(std::static_pointer_cast<EventSystem>(shared_from_this()));
}

void EventSystem::OnDisable() {
    if (InputModule* module = _currentModule.Get()) module->DeactivateModule();
    _currentModule = nullptr;
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& system) { return !system || system.Get() == this; });
}

InputModule* EventSystem::CurrentInputModule() const { return _currentModule.Get(); }

void EventSystem::SetFirstSelectedObject(GameObject* object) { _firstSelected = RefTo(object); }

void EventSystem::SetSelectedObject(GameObject* object) {
    BaseEventData data(*this);
    SetSelectedObject(object, data);
}

void EventSystem::SetSelectedObject(GameObject* object, BaseEventData& data) {
    // A deselect handler that selects something else would otherwise recurse.
    if (_selecting) return;
    if (object == _selected.Get()) return;
    _selecting = true;
    EventDispatch::Execute(_selected.Get(), data, &IDeselectHandler::OnDeselect);
    _selected = RefTo(object);
    EventDispatch::Execute(_selected.Get(), data, &ISelectHandler::OnSelect);
    _selecting = false;
}

float EventSystem::PixelDragThreshold() const { return _dragThreshold * CanvasScaler::DisplayScale(); }

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
    const size_t first = results.size();
    // Latest first: of two canvases that sort alike, the one made later draws over the other, so it is hit first.
    const auto raycasters = BaseRaycaster::Active();
    for (auto it = raycasters.rbegin(); it != raycasters.rend(); ++it) (*it)->Raycast(pointer, results);
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(), SortsBefore);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const InputModule* module = _currentModule.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::IsScreenPointOverGameObject(Vec2 screenPoint) {
    PointerEventData pointer(*this);
    pointer.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(pointer, results);
    return std::any_of(results.begin(), results.end(), [](const RaycastResult& result) { return result.IsValid(); });
}

void EventSystem::ChangeModule(InputModule* module) {
    InputModule* current = _currentModule.Get();
    if (module == current) return;
    if (current) current->DeactivateModule();
    _currentModule = module ? Ref<InputModule>(std::static_pointer_cast<InputModule>(module->shared_from_this()))
                            : Ref<InputModule>();
    if (module) module->ActivateModule();
}

void EventSystem::Tick() {
    std::vector<std::shared_ptr<InputModule>> modules;
    for (const auto& component : Object().Components())
        if (auto module = std::dynamic_pointer_cast<InputModule>(component);
            module && !module->IsDestroyed() && module->IsActiveAndEnabled())
            modules.push_back(std::move(module));
    for (const auto& module : modules)
        if (!module->IsDestroyed()) module->UpdateModule();

    InputModule* current = _currentModule.Get();
    const bool currentUsable = current && current->IsActiveAndEnabled() && current->IsModuleSupported();
    if (!currentUsable || !current->ShouldActivateModule()) {
        InputModule* chosen = currentUsable ? current : nullptr;
        for (const auto& module : modules)
            if (module->IsModuleSupported() && module->ShouldActivateModule()) {
                chosen = module.get();
                break;
            }
        if (!chosen)
            for (const auto& module : modules)
                if (module->IsModuleSupported()) {
                    chosen = module.get();
                    break;
                }
        ChangeModule(chosen);
    }
    if (InputModule* module = _currentModule.Get()) module->Process();
}

} // namespace Platform

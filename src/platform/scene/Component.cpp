/*
 * Passes a component's requests on to the scene, which it reaches through its object.
 * GameObject::Attach sets _object, so a constructor must not enable, destroy or start routines.
 * Enabling takes effect at once, while Destroy only queues a weak reference.
 */
#include "platform/scene/Component.h"

#include "platform/base/TypeName.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Scene& scene = _object->GetScene();
    if (enabled)
        scene.Activate(*this);
    else
        scene.Deactivate(*this);
    scene.RequestRedraw();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _object && _object->ActiveInHierarchy();
}

std::string Component::TypeName() const { return SimpleTypeName(typeid(*this)); }

Routine Component::StartRoutine(Task<> task) {
    return _object->GetScene().Scheduler().Own(weak_from_this(), std::move(task));
}

void Component::StopAllRoutines() { _object->GetScene().Scheduler().StopOwnedBy(this); }

void Component::Unhook(FrameHook hook) {
    // The base Update sets bit 1 (value 2), after which Hooked(FrameHook::Update) is false;
    // nothing here clears a bit again.
    _unhooked |= 1u << static_cast<unsigned>(hook);
    if (_object) _object->GetScene()._hookListsStale = true;
}

void Component::Destroy() {
    if (_destroyRequested || _destroyed) return;
    _destroyRequested = true;
    _object->GetScene()._componentsToDestroy.push_back(weak_from_this());
}

} // namespace Platform

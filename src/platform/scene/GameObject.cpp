/*
 * Maintains the tree of objects and carries changes of active state down it. SetActive sets the
 * object's own flag, then UpdateActiveInHierarchy derives the effective one and tells the scene
 * about each component. Destroy only queues the object.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // A component held elsewhere can outlive its object; with this flag IsActiveAndEnabled answers
    // false before it looks at _object.
    for (auto& component : _components) component->_destroyed = true;
}

std::shared_ptr<GameObject> GameObject::AddChild(std::string name) {
    auto child = std::make_shared<GameObject>(_scene, std::move(name));
    child->_parent = this;
    child->_activeInHierarchy = _activeInHierarchy;
    _children.push_back(child);
    return child;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
    _scene.RequestRedraw();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool nowActive = parentActive && _activeSelf;
    // An object switched off by its own flag stops the walk here, as nothing below it changes.
    if (nowActive == _activeInHierarchy) return;
    _activeInHierarchy = nowActive;
    // Hooks run meanwhile may add or drop components and children, so the object is held and
    // copies are walked.
    const auto self = shared_from_this();
    const auto components = _components;
    for (const auto& component : components) {
        if (component->_destroyed) continue;
        if (nowActive) {
            _scene.Activate(*component);
        } else {
            _scene.Deactivate(*component);
            _scene._scheduler.StopOwnedBy(component.get());
        }
    }
    const auto children = _children;
    for (const auto& child : children) child->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::VisitDepthFirst(const std::function<bool(const GameObject&)>& visitor) const {
    if (!visitor(*this)) return;
    for (const auto& child : _children) child->VisitDepthFirst(visitor);
}

void GameObject::Destroy() {
    if (_destroyRequested || _destroyed) return;
    _destroyRequested = true;
    _scene._objectsToDestroy.push_back(weak_from_this());
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->_object = this;
    _components.push_back(component);
    // Dropped before Register, since Awake may run inside it and look up this component.
    ForgetComponentTypes();
    _scene.Register(component);
    _scene.RequestRedraw();
}

} // namespace Platform

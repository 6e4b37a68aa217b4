#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Platform {

class Scene;

// A node of the scene: a name, a tag, a layer, an active flag, a transform, children and components.
// Objects are owned by their parent (or by the scene, at the root); hold them through Ref.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    // A new child object, active, at the parent's origin.
    std::shared_ptr<GameObject> AddChild(std::string name);
    GameObject* FindChild(std::string_view name) const;

    // Adds a component of type T constructed from the arguments. On an object that is active in a running
    // scene, its Awake and OnEnable run before this returns, and its Start before its first frame.
    template <class T, class... Args> std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    // The lookups below are answered from a list kept for each type asked for, made by one pass of dynamic_cast
    // and dropped whenever a component comes or goes: the canvas and the widgets ask them for every object of a
    // long list each frame.
    template <class T> T* GetComponent() const {
        for (const Typed& typed : OfType<T>()->components)
            if (!typed.component->IsDestroyed()) return static_cast<T*>(typed.cast);
        return nullptr;
    }
    template <class T> std::shared_ptr<T> GetComponentShared() const {
        for (const Typed& typed : OfType<T>()->components)
            if (!typed.component->IsDestroyed())
                return std::shared_ptr<T>(typed.component->shared_from_this(), static_cast<T*>(typed.cast));
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        return found;
    }
    // Calls the visitor with each component that is a T, in the order they were added; allocates nothing once
    // the type has been asked for. The visitor may add or destroy components: it sees those there when it began.
    template <class T, class Visitor> void ForEachComponent(Visitor&& visitor) const {
        const std::shared_ptr<const TypedList> list = OfType<T>();
        for (const Typed& typed : list->components)
            if (!typed.component->IsDestroyed()) visitor(*static_cast<T*>(typed.cast));
    }
    // The same, for the components that are enabled while the object is active in the hierarchy.
    template <class T, class Visitor> void ForEachEnabledComponent(Visitor&& visitor) const {
        if (!_activeInHierarchy) return;
        const std::shared_ptr<const TypedList> list = OfType<T>();
        for (const Typed& typed : list->components)
            if (typed.component->IsActiveAndEnabled()) visitor(*static_cast<T*>(typed.cast));
    }
    // Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitDepthFirst([&](const GameObject& object) {
            if (!includeInactive && !object.ActiveInHierarchy()) return false;
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Visits this object and its descendants; the visitor returns false to skip an object's children.
    void VisitDepthFirst(const std::function<bool(const GameObject&)>& visitor) const;

    // Destroys the object, its children and their components at the end of this frame.
    void Destroy();

private:
    friend class Scene;
    friend class Component;

    // A component and the same pointer cast to the type of its list (an interface may sit at another address).
    struct Typed {
        Component* component;
        void* cast;
    };
    struct TypedList {
        std::vector<Typed> components;
    };
    // The type beside its list, so that finding it reads one array.
    struct TypeEntry {
        const std::type_info* type;
        std::shared_ptr<const TypedList> list;
    };

    // The list stays owned by _componentsByType, until the next component comes or goes.
    template <class T> const std::shared_ptr<const TypedList>& OfType() const {
        const std::type_info& type = typeid(T);
        // The same type has the same type_info in one program; comparing names, which == may do, is slower, and
        // is only needed before a new list is made.
        for (const TypeEntry& entry : _componentsByType)
            if (entry.type == &type) return entry.list;
        for (const TypeEntry& entry : _componentsByType)
            if (*entry.type == type) return entry.list;
        auto list = std::make_shared<TypedList>();
        for (const auto& component : _components)
            if (T* typed = dynamic_cast<T*>(component.get())) list->components.push_back({component.get(), typed});
        return _componentsByType.emplace_back(TypeEntry{&type, std::move(list)}).list;
    }
    void Attach(std::shared_ptr<Component> component);
    // Called whenever _components changes.
    void ForgetComponentTypes() { _componentsByType.clear(); }
    void UpdateActiveInHierarchy(bool parentActive);

    Scene& _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _destroyRequested = false;
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    // Shared so that a visit under way keeps the list it walks when a component comes or goes meanwhile.
    mutable std::vector<TypeEntry> _componentsByType;
};

template <class T> T* Component::GetComponent() const { return _object->GetComponent<T>(); }

} // namespace Platform

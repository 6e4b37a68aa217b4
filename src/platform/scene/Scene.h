#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/scene/FrameScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform {

// The stages of one frame, in order. Platform systems (input, the UI event system, layout and drawing)
// join the frame at their stage with AddSystem; components join it through their hooks.
enum class FramePhase {
    Input,       // input and completed background work
    Start,       // start hooks
    Fixed,       // fixed steps
    EventSystem, // the UI event system
    Update,      // per-frame hooks
    Routines,    // routines waiting for the next frame or for time
    Late,        // late hooks
    Draw,        // layout and drawing
    EndOfFrame,  // routines waiting for the end of the frame
    Destruction, // deferred destruction
};

// A prescription for a tree of objects, copied into the scene at run time by Instantiate.
using ObjectTemplate = std::function<void(GameObject& root)>;

// The running scene: its objects, the frame loop's stages and its clocks. One exists at a time, reachable as
// Current() on the main thread.
class Scene {
public:
    explicit Scene(const IClock& clock);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene* Current() { return _current; }

    const IClock& Clock() const { return _clock; }
    FrameScheduler& Scheduler() { return _scheduler; }

    // A new root object, or a child of the given parent.
    std::shared_ptr<GameObject> CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template under the parent; its components wake together once it is whole.
    std::shared_ptr<GameObject> Instantiate(const ObjectTemplate& objectTemplate, std::string name,
                                            GameObject* parent = nullptr);
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }

    // Wakes and enables every component of the objects built so far, then starts them. Until then, adding
    // components runs no hooks.
    void Load();
    bool Loaded() const { return _loaded; }

    // Runs one frame through every phase.
    void Tick();
    void AddSystem(FramePhase phase, std::function<void()> system);

    // Pausing (minimising) and resuming, and quitting: the components' hooks, then the listeners.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    void Quit();
    Event<bool> paused;
    Event<> quitting;

    // Marks the picture as changed, so that the next Draw phase draws; a frame without it draws nothing.
    void RequestRedraw() { _redrawRequested = true; }
    bool TakeRedrawRequest() { return std::exchange(_redrawRequested, false); }

    // In creation order. The renderers ask for cameras and canvases every frame, in scenes of thousands of
    // components; the components of each type asked for are kept until the next component comes or goes.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : ComponentsOfType<T>())
            if (auto* typed = dynamic_cast<T*>(component);
                typed && !component->IsDestroyed() && (includeInactive || component->Object().ActiveInHierarchy()))
                return typed;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsOfType<T>())
            if (auto* typed = dynamic_cast<T*>(component);
                typed && !component->IsDestroyed() && (includeInactive || component->Object().ActiveInHierarchy()))
                found.push_back(typed);
        return found;
    }
    GameObject* FindWithTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Component;

    // Hook calls, each guarded so that an exception is logged and the frame goes on.
    void Call(Component& component, void (Component::*hook)(), const char* hookName);
    void Register(const std::shared_ptr<Component>& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RunStarts();
    void RunComponents(Component::FrameHook which, void (Component::*hook)(), const char* hookName);
    void RunSystems(FramePhase phase);
    void DestroyPending();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    bool HooksSuspended() const { return !_loaded || _building > 0; }

    // Every component that is a T, as of the current component list; the pointers are held by _components.
    template <class T> const std::vector<Component*>& ComponentsOfType() const {
        TypeIndex& index = _componentsByType[std::type_index(typeid(T))];
        if (index.version != _componentsVersion) {
            index.components.clear();
            for (const auto& component : _components)
                if (dynamic_cast<T*>(component.get())) index.components.push_back(component.get());
            index.version = _componentsVersion;
        }
        return index.components;
    }
    struct TypeIndex {
        unsigned long version = 0;
        std::vector<Component*> components;
    };

    static inline Scene* _current = nullptr;
    const IClock& _clock;
    FrameScheduler _scheduler;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<std::shared_ptr<Component>> _components; // creation order
    // Increases whenever _components gains or loses one; starts above every index's version.
    unsigned long _componentsVersion = 1;
    mutable std::unordered_map<std::type_index, TypeIndex> _componentsByType;
    // For each per-frame hook, the components that override it, in creation order: in a long list most
    // components have none. Made again when a component comes or goes or turns out not to override one.
    std::vector<Component*> _hookLists[Component::FrameHookCount];
    unsigned long _hookListsVersion = 0;
    bool _hookListsStale = true;
    std::vector<std::function<void()>> _systems[static_cast<int>(FramePhase::Destruction) + 1];
    std::vector<std::weak_ptr<GameObject>> _objectsToDestroy;
    std::vector<std::weak_ptr<Component>> _componentsToDestroy;
    bool _loaded = false;
    int _building = 0;
    bool _paused = false;
    bool _quit = false;
    bool _redrawRequested = true;
    bool _startsPending = false;
    // A component was destroyed since _components was last swept.
    bool _componentsDestroyed = false;
    double _lastFrameSeconds = 0;
    double _fixedAccumulator = 0;
};

} // namespace Platform

/*
 * Drives a tree of objects and their components through frames on the main thread. Components sit
 * in _components without hooks until Load, or until the outermost Instantiate ends; Activate then
 * wakes and enables them, and RunStarts starts them later, so that Awake, OnEnable and Start come
 * before the per-frame hooks. Tick first sets the static clocks in Time, which the later phases
 * read, and near its end destroys what was queued. Hooks and systems are guarded one by one, so an
 * exception is logged and the frame continues.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"

#include <algorithm>

namespace Platform {
namespace {

// At most this many fixed steps run in one frame, so that a long stall does not snowball.
constexpr int MaxFixedStepsPerFrame = 5;
// A frame longer than this counts as this long in scaled time.
constexpr double MaxScaledDelta = 0.25;

} // namespace

double Time::RealtimeSinceStartup() {
    const Scene* scene = Scene::Current();
    return scene ? scene->Clock().NowSeconds() - _startSeconds : 0;
}

// The clocks in Time are static and outlive a scene, so they are reset here, while the time scale
// and the target frame rate carry over. The first Tick measures its delta from this moment.
Scene::Scene(const IClock& clock) : _clock(clock) {
    _current = this;
    Time::_startSeconds = clock.NowSeconds();
    Time::_scaledTime = Time::_unscaledTime = 0;
    Time::_deltaTime = Time::_unscaledDeltaTime = 0;
    Time::_frameCount = 0;
    _lastFrameSeconds = Time::_startSeconds;
}

// No OnDisable or OnDestroy runs here; components are only marked, so that a Ref whose target is
// still held elsewhere reads as empty. _current is cleared only if no other scene has taken its
// place.
Scene::~Scene() {
    for (auto& component : _components) component->_destroyed = true;
    if (_current == this) _current = nullptr;
}

std::shared_ptr<GameObject> Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(name));
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    _roots.push_back(object);
    return object;
}

std::shared_ptr<GameObject> Scene::Instantiate(const ObjectTemplate& objectTemplate, std::string name,
                                               GameObject* parent) {
    // New components are appended, so those from this index on were added during the build. With
    // 40 already present, the new ones start at index 40.
    const size_t firstComponent = _components.size();
    ++_building;
    std::shared_ptr<GameObject> root;
    try {
        root = CreateObject(std::move(name), parent);
        objectTemplate(*root);
    } catch (...) {
        --_building;
        throw;
    }
    --_building;
    // In a nested call _building is still above 0 here, so the outermost call activates the inner
    // components too, its range having begun earlier.
    if (!HooksSuspended()) {
        const auto created = std::vector(_components.begin() + static_cast<long>(firstComponent), _components.end());
        for (const auto& component : created)
            if (!component->_destroyed && component->Object().ActiveInHierarchy()) Activate(*component);
    }
    return root;
}

void Scene::Load() {
    if (_loaded) return;
    // Set before the loop because Activate returns at once while hooks are suspended.
    _loaded = true;
    const auto created = _components;
    for (const auto& component : created)
        if (!component->_destroyed && component->Object().ActiveInHierarchy()) Activate(*component);
    RunStarts();
    _scheduler.Sweep();
}

void Scene::AddSystem(FramePhase phase, std::function<void()> system) {
    _systems[static_cast<int>(phase)].push_back(std::move(system));
}

void Scene::Tick() {
    _current = this;
    const double now = _clock.NowSeconds();
    const double unscaledDelta = std::max(0.0, now - _lastFrameSeconds);
    _lastFrameSeconds = now;
    const double scaledDelta = std::min(unscaledDelta, MaxScaledDelta) * Time::_timeScale;
    Time::_unscaledDeltaTime = static_cast<float>(unscaledDelta);
    Time::_deltaTime = static_cast<float>(scaledDelta);
    Time::_unscaledTime = now - Time::_startSeconds;
    Time::_scaledTime += scaledDelta;
    ++Time::_frameCount;

    RunSystems(FramePhase::Input);
    MainThreadQueue::Instance().RunPending();
    _scheduler.Sweep();

    RunSystems(FramePhase::Start);
    RunStarts();
    _scheduler.Sweep();

    _fixedAccumulator += scaledDelta;
    const double step = Time::_fixedDeltaTime;
    // With the step of 0.02 and an empty accumulator, a delta of 0.05 runs two steps and carries
    // about 0.01 over. A delta of 0.25 has twelve steps due but runs five. DeltaTime() keeps the
    // frame's value during all of them.
    for (int steps = 0; step > 0 && _fixedAccumulator >= step && steps < MaxFixedStepsPerFrame; ++steps) {
        _fixedAccumulator -= step;
        RunComponents(Component::FrameHook::FixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        RunSystems(FramePhase::Fixed);
        _scheduler.ResumeFixedStep();
        _scheduler.Sweep();
    }
    // More than a step left means the limit was hit; the backlog is dropped, not caught up in
    // later frames. In the 0.25 case that is about 0.15 seconds.
    if (_fixedAccumulator > step) _fixedAccumulator = 0;

    RunSystems(FramePhase::EventSystem);
    RunComponents(Component::FrameHook::Update, &Component::Update, "Update");
    RunSystems(FramePhase::Update);
    _scheduler.ResumeFrame(Time::_scaledTime, Time::RealtimeSinceStartup());
    RunSystems(FramePhase::Routines);
    _scheduler.Sweep();

    RunComponents(Component::FrameHook::LateUpdate, &Component::LateUpdate, "LateUpdate");
    RunSystems(FramePhase::Late);
    RunSystems(FramePhase::Draw);

    _scheduler.ResumeEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    _scheduler.Sweep();

    DestroyPending();
    RunSystems(FramePhase::Destruction);
    _scheduler.Sweep();
}

void Scene::SetPaused(bool pausedNow) {
    if (_paused == pausedNow) return;
    _paused = pausedNow;
    const auto all = _components;
    for (const auto& component : all) {
        // Disabled components are told as well; only those destroyed or never woken are left out.
        if (component->_destroyed || !component->_awoken) continue;
        try {
            component->OnPause(pausedNow);
        } catch (...) {
            Log::CurrentException("[" + component->TypeName() + "] OnPause");
        }
    }
    paused.Invoke(pausedNow);
}

void Scene::Quit() {
    if (_quit) return;
    _quit = true;
    const auto all = _components;
    for (const auto& component : all)
        if (!component->_destroyed && component->_awoken) Call(*component, &Component::OnQuit, "OnQuit");
    quitting.Invoke();
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (const auto& root : _roots) {
        root->VisitDepthFirst([&](const GameObject& object) {
            if (found) return false;
            if (object.ActiveInHierarchy() && object.Tag() == tag) found = const_cast<GameObject*>(&object);
            return !found;
        });
        if (found) break;
    }
    return found;
}

void Scene::Call(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (...) {
        Log::CurrentException("[" + component.TypeName() + "] " + hookName);
    }
}

// While hooks are suspended the component is only listed; Load or Instantiate wakes it later from
// that list. The new version number makes the hook lists and type indexes rebuild on their next
// use.
void Scene::Register(const std::shared_ptr<Component>& component) {
    _components.push_back(component);
    ++_componentsVersion;
    if (!HooksSuspended() && component->Object().ActiveInHierarchy()) Activate(*component);
}

void Scene::Activate(Component& component) {
    if (HooksSuspended() || component._destroyed) return;
    if (!component._awoken) {
        // Marked before the call, so that an Awake that reaches Activate again, or throws, is not
        // run twice.
        component._awoken = true;
        Call(component, &Component::Awake, "Awake");
    }
    // Tested after Awake, which may have disabled the component. _enableHookActive pairs each
    // OnEnable with one OnDisable, however often activation is asked for.
    if (component._enabled && !component._enableHookActive && !component._destroyed &&
        component.Object().ActiveInHierarchy()) {
        component._enableHookActive = true;
        Call(component, &Component::OnEnable, "OnEnable");
        if (!component._started) _startsPending = true;
    }
}

void Scene::Deactivate(Component& component) {
    if (component._enableHookActive) {
        component._enableHookActive = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

// A Start may enable further components, which sets _startsPending again and leads to another
// pass; after 16 passes the rest wait for the next frame, as the flag stays set.
void Scene::RunStarts() {
    for (int pass = 0; _startsPending && pass < 16; ++pass) {
        _startsPending = false;
        const size_t count = _components.size();
        for (size_t i = 0; i < count; ++i) {
            const auto component = _components[i];
            if (component->_started || component->_destroyed || !component->_enableHookActive) continue;
            component->_started = true;
            Call(*component, &Component::Start, "Start");
        }
    }
}

void Scene::RunComponents(Component::FrameHook which, void (Component::*hook)(), const char* hookName) {
    if (_hookListsStale || _hookListsVersion != _componentsVersion) {
        for (int list = 0; list < Component::FrameHookCount; ++list) {
            _hookLists[list].clear();
            for (const auto& component : _components)
                if (component->Hooked(static_cast<Component::FrameHook>(list)))
                    _hookLists[list].push_back(component.get());
        }
        _hookListsStale = false;
        _hookListsVersion = _componentsVersion;
    }
    // Components are freed only at the end of the frame, once gone from _components; those added meanwhile
    // start in a later frame. A hook may add components, so the list is walked by index.
    const auto& list = _hookLists[static_cast<int>(which)];
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (!component._started || component._destroyed || !component._enableHookActive) continue;
        Call(component, hook, hookName);
    }
}

void Scene::RunSystems(FramePhase phase) {
    auto& systems = _systems[static_cast<int>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            systems[i]();
        } catch (...) {
            Log::CurrentException("[Scene] system");
        }
    }
}

void Scene::DestroyPending() {
    // Destruction may ask for more destruction; each round takes what was asked so far.
    for (int round = 0; round < 16 && (!_componentsToDestroy.empty() || !_objectsToDestroy.empty()); ++round) {
        // Taking the list leaves an empty one for requests made by the hooks below, which the next
        // round handles. A component queued twice is skipped the second time by its _destroyed
        // flag.
        auto components = std::exchange(_componentsToDestroy, {});
        for (const auto& weak : components)
            if (auto component = weak.lock(); component && !component->_destroyed) DestroyNow(*component);
        // Taken after the components, so objects that their OnDestroy queued still go in this
        // round.
        auto objects = std::exchange(_objectsToDestroy, {});
        for (const auto& weak : objects)
            if (auto object = weak.lock(); object && !object->_destroyed) DestroyNow(*object);
    }
    // Most frames destroy nothing, and walking thousands of components to find that out shows in the frame.
    if (std::exchange(_componentsDestroyed, false) &&
        std::erase_if(_components, [](const auto& component) { return component->_destroyed; }) > 0)
        ++_componentsVersion;
}

// Runs OnDisable before OnDestroy, and OnDestroy only for a component that woke. _destroyed is set
// after both, so a Ref still reaches the component from inside these hooks.
void Scene::DestroyNow(Component& component) {
    const auto keepAlive = component.shared_from_this();
    Deactivate(component);
    if (component._awoken) Call(component, &Component::OnDestroy, "OnDestroy");
    component._destroyed = true;
    _componentsDestroyed = true;
    _scheduler.StopOwnedBy(&component);
    std::erase_if(component.Object()._components, [&](const auto& c) { return c.get() == &component; });
    component.Object().ForgetComponentTypes();
    RequestRedraw();
}

void Scene::DestroyNow(GameObject& object) {
    // The erase below may drop the last owner in the tree, yet _parent is written after it; this
    // reference keeps the object alive until then.
    const auto keepAlive = object.shared_from_this();
    // Children first, so that a parent's OnDestroy sees them gone, as it would see them after its own end.
    const auto children = object._children;
    for (const auto& child : children)
        if (!child->_destroyed) DestroyNow(*child);
    const auto components = object._components;
    for (const auto& component : components)
        if (!component->_destroyed) DestroyNow(*component);
    object._destroyed = true;
    auto& siblings = object._parent ? object._parent->_children : _roots;
    std::erase_if(siblings, [&](const auto& sibling) { return sibling.get() == &object; });
    object._parent = nullptr;
}

} // namespace Platform

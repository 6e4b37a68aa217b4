#pragma once

#include "platform/base/Task.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace Platform {

class GameObject;
class Transform;
class Routine;

// A behaviour attached to a scene object. The scene calls its hooks, each in the creation order of all
// components:
//   Awake       once, when the component first exists on an object active in the hierarchy;
//   OnEnable    when it becomes enabled and active, and OnDisable when it stops being so;
//   Start       once, before its first frame (all initially active components are created before any
//               starts, and all start before any per-frame work);
//   FixedUpdate, Update, LateUpdate   each fixed step, each frame, and each frame after all Update calls;
//   OnDestroy   when it is destroyed (at the end of the frame that asked for it);
//   OnPause     when the app is paused (minimised) or resumed, OnQuit when it quits.
// An exception that leaves a hook is logged, and the frame goes on.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // The name of the component's class, for log lines.
    std::string TypeName() const;

    // Runs the coroutine as a routine of this component: it is resumed by the frame loop and stops when the
    // object is deactivated or destroyed. The returned handle stops it on request.
    Routine StartRoutine(Task<> task);
    void StopAllRoutines();

    template <class T> T* GetComponent() const;

    // Destroys the component at the end of this frame.
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that keeps these as they are here takes no part in the frames after the first: the scene runs
    // each per-frame hook only for the components that override it. An override must not call these base
    // versions, which would take it out of the frames.
    virtual void FixedUpdate() { Unhook(FrameHook::FixedUpdate); }
    virtual void Update() { Unhook(FrameHook::Update); }
    virtual void LateUpdate() { Unhook(FrameHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    enum class FrameHook { FixedUpdate, Update, LateUpdate };
    static constexpr int FrameHookCount = 3;
    void Unhook(FrameHook hook);
    bool Hooked(FrameHook hook) const { return (_unhooked & (1u << static_cast<unsigned>(hook))) == 0; }

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableHookActive = false; // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    bool _destroyRequested = false;
    unsigned _unhooked = 0; // bits of FrameHook
};

} // namespace Platform

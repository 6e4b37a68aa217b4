#pragma once

#include "platform/base/Task.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Component;

// Resumes waiting coroutines at their moment in the frame, and owns the routines of components.
// Main thread only.
class FrameScheduler {
public:
    enum class Moment { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Condition };

    // Registers a waiting coroutine; returns an id for Cancel.
    int Wait(Waiter waiter, Moment moment, double dueSeconds = 0, std::function<bool()> condition = {});
    void Cancel(int id);

    // Resumes the waiters of a moment that are due; those that wait again meanwhile wait for the next time.
    void ResumeFrame(double scaledNow, double realNow);
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    Routine Own(std::weak_ptr<Component> owner, Task<> task);
    // Stops the routines that belong to the component.
    void StopOwnedBy(const Component* owner);
    // Destroys ended and stopped routines and logs the exceptions they ended with. Called between phases,
    // when no coroutine runs.
    void Sweep();

    size_t RoutineCount() const { return _routines.size(); }
    size_t WaiterCount() const { return _waiters.size(); }

private:
    struct Entry {
        int id;
        Moment moment;
        double due;
        std::function<bool()> condition;
        Waiter waiter;
    };
    struct OwnedRoutine {
        const Component* ownerKey;
        std::weak_ptr<Component> owner;
        Task<> task;
    };

    void ResumeWhere(const std::function<bool(const Entry&)>& due);

    std::vector<Entry> _waiters;
    std::vector<OwnedRoutine> _routines;
    int _nextId = 1;
};

} // namespace Platform

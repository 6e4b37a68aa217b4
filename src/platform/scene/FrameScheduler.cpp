/*
 * Keeps two lists: coroutines waiting for a moment of the frame, and the routines that components
 * own. The Resume calls pick the due waiters by moment and run them through ResumeWhere. Stopping
 * a routine only sets a flag in its control; Sweep destroys the task later, so a component can
 * stop its routines from inside one of them.
 */
#include "platform/scene/FrameScheduler.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace Platform {

int FrameScheduler::Wait(Waiter waiter, Moment moment, double dueSeconds, std::function<bool()> condition) {
    const int id = _nextId++;
    _waiters.push_back({id, moment, dueSeconds, std::move(condition), waiter});
    return id;
}

void FrameScheduler::Cancel(int id) {
    std::erase_if(_waiters, [id](const Entry& entry) { return entry.id == id; });
}

void FrameScheduler::ResumeWhere(const std::function<bool(const Entry&)>& due) {
    // Ids are gathered before anything runs, because a resumed coroutine may call Wait or Cancel
    // and change _waiters. A new wait gets an id outside this list, so it is left for the next
    // time.
    std::vector<int> ready;
    for (const auto& entry : _waiters)
        if (due(entry)) ready.push_back(entry.id);
    for (int id : ready) {
        auto it = std::find_if(_waiters.begin(), _waiters.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _waiters.end()) continue; // cancelled by an earlier resumption
        // Copied and erased first: a Wait during Resume may reallocate the vector and leave the
        // iterator dangling.
        const Waiter waiter = it->waiter;
        _waiters.erase(it);
        waiter.Resume();
    }
}

void FrameScheduler::ResumeFrame(double scaledNow, double realNow) {
    ResumeWhere([&](const Entry& entry) {
        switch (entry.moment) {
        case Moment::NextFrame: return true;
        case Moment::ScaledSeconds: return scaledNow >= entry.due;
        case Moment::RealSeconds: return realNow >= entry.due;
        case Moment::Condition: {
            if (entry.waiter.Stopped()) return false;
            try {
                return entry.condition();
            } catch (...) {
                Log::CurrentException("[FrameScheduler] condition");
                // A condition that throws counts as met, so it is logged once and not again every
                // frame.
                return true;
            }
        }
        default: return false;
        }
    });
}

void FrameScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Entry& entry) { return entry.moment == Moment::EndOfFrame; });
}

void FrameScheduler::ResumeFixedStep() {
    ResumeWhere([](const Entry& entry) { return entry.moment == Moment::FixedStep; });
}

Routine FrameScheduler::Own(std::weak_ptr<Component> owner, Task<> task) {
    // A task that ended before it got here has nothing to resume; Result is called only to bring
    // out its exception.
    if (task.Done()) {
        try {
            task.Result();
        } catch (...) {
            Log::CurrentException("[Routine]");
        }
        return Routine();
    }
    Routine routine(task.SharedControl());
    // Taken before owner is moved from; StopOwnedBy compares it as an address and never follows
    // it.
    const Component* key = owner.lock().get();
    _routines.push_back({key, std::move(owner), std::move(task)});
    return routine;
}

void FrameScheduler::StopOwnedBy(const Component* owner) {
    for (auto& routine : _routines)
        if (routine.ownerKey == owner && routine.task.Valid()) routine.task.Control().stopped = true;
}

void FrameScheduler::Sweep() {
    for (auto& routine : _routines) {
        if (!routine.task.Valid()) continue;
        // Checked before the owner, so an exception is logged even when the component has gone.
        if (routine.task.Done()) {
            try {
                routine.task.Result();
            } catch (...) {
                const auto owner = routine.owner.lock();
                Log::CurrentException(owner ? "[Routine] " + owner->TypeName() : "[Routine]");
            }
            routine.task = Task<>();
            continue;
        }
        const auto owner = routine.owner.lock();
        if (!owner || owner->IsDestroyed()) routine.task.Control().stopped = true;
        if (routine.task.Control().stopped) routine.task = Task<>();
    }
    std::erase_if(_routines, [](const OwnedRoutine& routine) { return !routine.task.Valid(); });
}

} // namespace Platform

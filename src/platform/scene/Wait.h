#pragma once

// What a coroutine on the main thread can wait for, besides another Task and a Future:
//   co_await NextFrame();            the routines phase of the next frame, after all Update hooks
//   co_await EndOfFrame();           the end of this frame, after drawing
//   co_await NextFixedStep();        after the next fixed step
//   co_await Seconds(0.5);           half a second of scaled time
//   co_await RealSeconds(0.5);       half a second of real time
//   co_await Until([&] { ... });     the first frame in which the condition holds
// A wait that is destroyed with its coroutine is withdrawn.

#include "platform/scene/FrameScheduler.h"
#include "platform/scene/Scene.h"

#include <functional>

namespace Platform {

class SchedulerWait {
public:
    SchedulerWait(FrameScheduler::Moment moment, double due = 0, std::function<bool()> condition = {})
        : _moment(moment), _due(due), _condition(std::move(condition)) {}
    SchedulerWait(const SchedulerWait&) = delete;
    SchedulerWait& operator=(const SchedulerWait&) = delete;
    ~SchedulerWait() {
        if (_id && _scheduler) _scheduler->Cancel(_id);
    }

    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> handle) {
        _scheduler = &Scene::Current()->Scheduler();
        _id = _scheduler->Wait(Waiter(handle), _moment, _due, std::move(_condition));
    }
    void await_resume() noexcept { _id = 0; }

private:
    FrameScheduler::Moment _moment;
    double _due;
    std::function<bool()> _condition;
    FrameScheduler* _scheduler = nullptr;
    int _id = 0;
};

inline SchedulerWait NextFrame() { return SchedulerWait(FrameScheduler::Moment::NextFrame); }
inline SchedulerWait EndOfFrame() { return SchedulerWait(FrameScheduler::Moment::EndOfFrame); }
inline SchedulerWait NextFixedStep() { return SchedulerWait(FrameScheduler::Moment::FixedStep); }
inline SchedulerWait Seconds(double seconds) {
    return SchedulerWait(FrameScheduler::Moment::ScaledSeconds, Time::ScaledTime() + seconds);
}
inline SchedulerWait RealSeconds(double seconds) {
    return SchedulerWait(FrameScheduler::Moment::RealSeconds, Time::RealtimeSinceStartup() + seconds);
}
inline SchedulerWait Until(std::function<bool()> condition) {
    return SchedulerWait(FrameScheduler::Moment::Condition, 0, std::move(condition));
}

} // namespace Platform

/*
 * Gathers jobs under a lock and runs them as a batch outside it, so a running job can itself post.
 */
#include "platform/base/MainThreadQueue.h"

#include "platform/base/Log.h"

namespace Platform {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Job job) {
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(_lock);
        _jobs.push_back(std::move(job));
        // Copied under the lock but called after it is released, so the callback may itself use
        // the queue without deadlocking.
        wakeUp = _wakeUp;
    }
    if (wakeUp) wakeUp();
}

int MainThreadQueue::RunPending() {
    std::vector<Job> jobs;
    {
        std::lock_guard lock(_lock);
        jobs.swap(_jobs);
    }
    for (auto& job : jobs) {
        try {
            job();
        } catch (...) {
            // A job that throws is logged and still counted, and the jobs after it run.
            Log::CurrentException("[MainThreadQueue]");
        }
    }
    return static_cast<int>(jobs.size());
}

bool MainThreadQueue::HasPending() const {
    std::lock_guard lock(_lock);
    return !_jobs.empty();
}

void MainThreadQueue::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(_lock);
    _wakeUp = std::move(wakeUp);
}

} // namespace Platform

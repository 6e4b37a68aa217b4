/*
 * Runs posted jobs one at a time on a thread that sleeps until a job arrives or the destructor
 * sets the stop flag.
 */
#include "platform/base/WorkerThread.h"

#include "platform/base/Log.h"

namespace Platform {

WorkerThread::WorkerThread(std::string name) : _name(std::move(name)), _thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void WorkerThread::Post(Job job) {
    {
        std::lock_guard guard(_lock);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void WorkerThread::Run() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return !_jobs.empty() || _stopping; });
        // Empty after the wait means stopping, so the thread ends only once the queue is drained.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Released while the job runs, so that posting, even from the job itself, does not block
        // on it.
        guard.unlock();
        try {
            job();
        } catch (...) {
            Log::CurrentException("[" + _name + "]");
        }
        guard.lock();
    }
}

} // namespace Platform

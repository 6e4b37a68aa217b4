/*
 * Post appends jobs to a queue under a lock, Run takes them off the front on the worker's thread,
 * and the destructor sets a flag and joins.
 */
#include "platform/video/VideoPropertiesWorker.h"

#include "platform/base/Log.h"

namespace Platform {

VideoPropertiesWorker& VideoPropertiesWorker::Instance() {
    static VideoPropertiesWorker worker;
    return worker;
}

VideoPropertiesWorker::VideoPropertiesWorker() : _thread([this] { Run(); }) {}

VideoPropertiesWorker::~VideoPropertiesWorker() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void VideoPropertiesWorker::Post(Job job) {
    {
        std::lock_guard guard(_lock);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void VideoPropertiesWorker::Run() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return !_jobs.empty() || _stopping; });
        // Reached with an empty queue only when stopping; jobs queued before that run first.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // A job may itself call Post, which would deadlock if the lock were still held.
        guard.unlock();
        // An exception that escaped the thread's function would terminate the process.
        try {
            job();
        } catch (...) {
            Log::CurrentException("[VideoPropertiesWorker]");
        }
        guard.lock();
    }
}

} // namespace Platform

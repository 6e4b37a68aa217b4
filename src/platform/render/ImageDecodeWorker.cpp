/*
 * Runs posted jobs one at a time on a single thread, first in, first out; a lock guards the queue
 * and a condition variable wakes the thread.
 */
#include "platform/render/ImageDecodeWorker.h"

#include "platform/base/Log.h"

namespace Platform {

ImageDecodeWorker& ImageDecodeWorker::Instance() {
    static ImageDecodeWorker worker;
    return worker;
}

ImageDecodeWorker::ImageDecodeWorker() : _thread([this] { Run(); }) {}

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ImageDecodeWorker::Post(Job job) {
    {
        std::lock_guard guard(_lock);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void ImageDecodeWorker::Run() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return !_jobs.empty() || _stopping; });
        // An empty queue here means stopping, so jobs still queued at the stop run first.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked during the job, so that Post does not wait for it and a job may itself post.
        guard.unlock();
        try {
            job();
        } catch (...) {
            Log::CurrentException("[ImageDecodeWorker]");
        }
        guard.lock();
    }
}

} // namespace Platform

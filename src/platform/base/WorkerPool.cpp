#include "platform/base/WorkerPool.h"

#include "platform/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace Platform {

struct WorkerPool::Shared {
    const std::string name;
    const std::chrono::milliseconds endLimit;
    const int idleKept;

    std::mutex lock;                 // guards the fields below
    std::condition_variable posted;  // a job waits, or the pool ends
    std::condition_variable settled; // a job ended, or a thread did
    std::deque<Job> jobs;
    int idle = 0;     // threads that wait for a job
    int starting = 0; // threads started that have not looked for a job yet
    int running = 0;  // jobs under way
    int threads = 0;  // threads alive
    bool ending = false;

    static void Run(const std::shared_ptr<Shared>& shared);
};

void WorkerPool::Shared::Run(const std::shared_ptr<Shared>& shared) {
    Shared& pool = *shared;
    std::unique_lock guard(pool.lock);
    --pool.starting;
    for (;;) {
        if (pool.jobs.empty()) {
            if (pool.ending || pool.idle >= pool.idleKept) break;
            ++pool.idle;
            pool.posted.wait(guard, [&pool] { return !pool.jobs.empty() || pool.ending; });
            --pool.idle;
            continue;
        }
        Job job = std::move(pool.jobs.front());
        pool.jobs.pop_front();
        ++pool.running;
        guard.unlock();
        try {
            job();
        } catch (...) {
            Log::CurrentException("[" + pool.name + "]");
        }
        job = nullptr; // what it captured goes before the pool counts it as ended
        guard.lock();
        --pool.running;
        pool.settled.notify_all();
    }
    --pool.threads;
    pool.settled.notify_all();
}

WorkerPool::WorkerPool(std::string name, std::chrono::milliseconds endLimit, int idleKept)
    : _shared(std::make_shared<Shared>(std::move(name), endLimit, idleKept)) {}

WorkerPool::~WorkerPool() {
    Shared& pool = *_shared;
    std::unique_lock guard(pool.lock);
    pool.ending = true;
    pool.posted.notify_all();
    pool.settled.wait_for(guard, pool.endLimit, [&pool] { return pool.threads == 0; });
}

void WorkerPool::Post(Job job) {
    Shared& pool = *_shared;
    std::lock_guard guard(pool.lock);
    pool.jobs.push_back(std::move(job));
    // Each job waiting has a thread of its own to come for it, so that none waits behind a job that hangs.
    if (static_cast<int>(pool.jobs.size()) <= pool.idle + pool.starting) {
        pool.posted.notify_one();
        return;
    }
    ++pool.starting;
    ++pool.threads;
    try {
        // Detached: a thread whose job hangs for good must not hold up the pool's end; it keeps the shared part.
        std::thread([shared = _shared] { Shared::Run(shared); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the job waits for one of those there are, as on a single worker.
        --pool.starting;
        --pool.threads;
        Log::CurrentException("[" + pool.name + "]");
    }
}

bool WorkerPool::WaitUntilIdle(std::chrono::milliseconds limit) {
    Shared& pool = *_shared;
    std::unique_lock guard(pool.lock);
    return pool.settled.wait_for(guard, limit, [&pool] { return pool.jobs.empty() && pool.running == 0; });
}

int WorkerPool::Running() const {
    Shared& pool = *_shared;
    std::lock_guard guard(pool.lock);
    return pool.running;
}

} // namespace Platform

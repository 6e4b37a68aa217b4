#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

// Runs each job at once on a thread of its own: one that waits for work, or a new one. So a job that never ends
// holds its own thread and what its job holds, and no job posted after it waits for it. For work that can hang
// inside a library we cannot mend, such as stopping a media pipeline; jobs that must not run side by side
// belong on a WorkerThread instead. Every method is callable from any thread.
class WorkerPool {
public:
    using Job = std::function<void()>;

    // The name appears in log lines of jobs that throw. At most `idleKept` threads stay to wait for the next
    // job; the others end with their job. The pool's end waits for the jobs under way for at most `endLimit`.
    WorkerPool(std::string name, std::chrono::milliseconds endLimit, int idleKept = 1);
    // Runs the jobs still waiting, then waits, up to the limit, for them and those under way; any that still run
    // are left to their own threads, which keep what they need, and the process's end does not wait for them.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(Job job);
    // Waits, up to the limit, until no job runs; whether that came.
    bool WaitUntilIdle(std::chrono::milliseconds limit);
    // How many jobs run now.
    int Running() const;

private:
    struct Shared; // shared with the threads, which may outlive the pool
    std::shared_ptr<Shared> _shared;
};

} // namespace Platform

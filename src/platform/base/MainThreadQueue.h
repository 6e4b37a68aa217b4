#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

// The one queue through which workers hand results to the main thread. Post is callable from any thread;
// RunPending runs on the main thread, at the start of each frame, what was posted before it began.
class MainThreadQueue {
public:
    using Job = std::function<void()>;

    static MainThreadQueue& Instance();

    void Post(Job job);
    // Runs the jobs posted so far, in order; jobs posted meanwhile wait for the next call. Returns how many ran.
    int RunPending();
    bool HasPending() const;
    // Called after each Post, from the posting thread, so that an idle frame loop can wake up.
    void SetWakeUp(std::function<void()> wakeUp);

private:
    mutable std::mutex _lock; // guards _jobs and _wakeUp
    std::vector<Job> _jobs;
    std::function<void()> _wakeUp;
};

} // namespace Platform

#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Platform {

// One background thread that runs jobs in the order they were posted, so that the main thread never waits
// for slow work and heavy jobs (decoding a big photo, probing a video) do not run side by side, each holding
// its memory. A job hands its result back through the MainThreadQueue. Post is callable from any thread.
class WorkerThread {
public:
    using Job = std::function<void()>;

    // The name appears in log lines of jobs that throw.
    explicit WorkerThread(std::string name);
    // Runs the jobs still waiting, then stops.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(Job job);
    // Waits, up to the limit, until no job is waiting or running; whether that came. For the end of the process,
    // which must not wait for good on a job that hangs.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    void Run();

    const std::string _name;
    std::mutex _lock; // guards _jobs, _running and _stopping
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _running = false; // a job is under way
    bool _stopping = false;
    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

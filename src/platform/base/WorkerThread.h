#pragma once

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

private:
    void Run();

    const std::string _name;
    std::mutex _lock; // guards _jobs and _stopping
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

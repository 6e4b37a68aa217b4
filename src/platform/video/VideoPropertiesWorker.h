#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

// One thread that reads video properties in the order asked, so that the main thread never waits for the
// media framework. Post is callable from any thread.
class VideoPropertiesWorker {
public:
    using Job = std::function<void()>;

    // The process's worker, started on first use and stopped at exit.
    static VideoPropertiesWorker& Instance();

    VideoPropertiesWorker();
    // Runs the jobs still waiting, then stops.
    ~VideoPropertiesWorker();
    VideoPropertiesWorker(const VideoPropertiesWorker&) = delete;
    VideoPropertiesWorker& operator=(const VideoPropertiesWorker&) = delete;

    void Post(Job job);

private:
    void Run();

    std::mutex _lock; // guards _jobs and _stopping
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

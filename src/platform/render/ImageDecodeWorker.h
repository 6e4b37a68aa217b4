#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

// One thread that decodes pictures in the order asked, so that the main thread never waits for a decoder and
// big photos do not decode side by side, each holding its memory. Post is callable from any thread.
class ImageDecodeWorker {
public:
    using Job = std::function<void()>;

    // The process's worker, started on first use and stopped at exit.
    static ImageDecodeWorker& Instance();

    ImageDecodeWorker();
    // Runs the jobs still waiting, then stops.
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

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

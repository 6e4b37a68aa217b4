#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// The one thread that drives the pipelines of all decoders: it opens them, changes their state, seeks and
// asks them where they are, so that the main thread never does, and no two of these run at once on one
// pipeline. Jobs run in the order posted; between them, each ticker runs every TickSeconds.
// Callable from any thread. Lives until the process ends.
class DecoderThread {
public:
    static constexpr double TickSeconds = 0.02;

    static DecoderThread& Instance();

    void Post(std::function<void()> job);
    // A ticker returns false once it wants no more ticks, and is then dropped.
    void AddTicker(std::function<bool()> ticker);

    DecoderThread(const DecoderThread&) = delete;
    DecoderThread& operator=(const DecoderThread&) = delete;
    ~DecoderThread();

private:
    DecoderThread();
    void Run();

    std::mutex _lock; // guards _jobs, _tickers and _stopping
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::function<bool()>> _tickers;
    bool _stopping = false;
    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

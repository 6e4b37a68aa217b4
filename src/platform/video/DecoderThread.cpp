/*
 * Runs queued jobs and periodic tickers in one loop on one thread, with a single lock over both
 * lists. Post wakes the loop at once, while a new ticker is noticed at the next tick. The loop
 * takes one job a pass and then looks at the clock, so a long queue cannot hold the tickers back
 * for more than the job in hand.
 */
#include "platform/video/DecoderThread.h"

#include "platform/base/Log.h"

#include <chrono>

namespace Platform {

DecoderThread& DecoderThread::Instance() {
    // Never destroyed: a pipeline released on a worker as the process ends may still post to it.
    static DecoderThread* const thread = new DecoderThread; // NOLINT(cppcoreguidelines-owning-memory)
    return *thread;
}

DecoderThread::DecoderThread() : _thread([this] { Run(); }) {}

DecoderThread::~DecoderThread() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void DecoderThread::Post(std::function<void()> job) {
    {
        std::lock_guard guard(_lock);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void DecoderThread::AddTicker(std::function<bool()> ticker) {
    std::lock_guard guard(_lock);
    _tickers.push_back(std::move(ticker));
}

void DecoderThread::Run() {
    const auto period =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(TickSeconds));
    auto nextTick = std::chrono::steady_clock::now() + period;
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait_until(guard, nextTick, [this] { return !_jobs.empty() || _stopping; });
        // Stopping alone does not end the loop: jobs still queued run first, one a pass.
        if (_stopping && _jobs.empty()) return;
        if (!_jobs.empty()) {
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            // The job runs unlocked, so it may call Post or AddTicker itself without a deadlock.
            guard.unlock();
            try {
                job();
            } catch (...) {
                Log::CurrentException("[DecoderThread]");
            }
            guard.lock();
        }
        if (std::chrono::steady_clock::now() < nextTick) continue;
        // Counted from now rather than from the missed tick: after a job of 100 ms the tickers run
        // once, not five times to catch up.
        nextTick = std::chrono::steady_clock::now() + period;
        // Tickers run outside the lock, as they post and add; ones added meanwhile wait for the next tick.
        auto tickers = std::move(_tickers);
        _tickers.clear();
        guard.unlock();
        std::erase_if(tickers, [](const auto& ticker) { return !ticker(); });
        guard.lock();
        for (auto& ticker : _tickers) tickers.push_back(std::move(ticker));
        _tickers = std::move(tickers);
    }
}

} // namespace Platform

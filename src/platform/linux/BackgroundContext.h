#pragma once

#include "platform/render/BackgroundGraphics.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

struct SDL_Window;

namespace Platform {

// The background graphics context beside a window's: a context sharing the window's objects, current on a thread
// of its own on a hidden window of its own, since a window's surface may be current on one thread only.
class BackgroundContext : public IBackgroundGraphics {
public:
    // Main thread, with the window's context current, which it is again on return; waits for the thread to take
    // its context. Null, logged, when the driver cannot make a shared context current there.
    static std::unique_ptr<BackgroundContext> Open(SDL_Window* window, void* windowContext);
    // Drops the jobs still waiting, lets the running one end, then stops the thread; the `done` of a job that ended
    // but has not run yet is dropped too. Main thread.
    ~BackgroundContext() override;
    BackgroundContext(const BackgroundContext&) = delete;
    BackgroundContext& operator=(const BackgroundContext&) = delete;

    void Post(std::function<void()> job, std::function<void()> done) override;

private:
    enum class State { Starting, Running, Stopping };

    BackgroundContext(SDL_Window* hidden, void* context);
    void Run();

    SDL_Window* _hidden; // owned: destroyed with the context, after the thread
    void* _context;      // owned
    std::mutex _lock;    // guards _jobs and _state
    std::condition_variable _changed;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> _jobs;
    State _state = State::Starting;
    // Main thread only: false once the context goes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::thread _thread; // declared last: it starts once the fields above exist
};

} // namespace Platform

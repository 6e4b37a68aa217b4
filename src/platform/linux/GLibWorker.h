#pragma once

#include "platform/linux/GLibHandles.h"

#include <functional>
#include <set>
#include <thread>

struct _GCancellable;

namespace Platform {

// A thread that runs a GLib main loop of its own, for the asynchronous calls of GIO (D-Bus, child processes),
// so that they need nothing of the main thread's frame loop. Results go back to the main thread through the
// MainThreadQueue.
//
// Invoke is callable from any thread; everything else runs on the worker. Work in progress registers its
// cancellable with Track, so that stopping the worker can cancel it and let it end before the thread goes.
class GLibWorker {
public:
    // Longest wait, when stopping, for cancelled work to end.
    static constexpr int StopGraceMilliseconds = 2000;

    GLibWorker();
    // Cancels the work in progress, waits for it to end, then stops the thread.
    ~GLibWorker();
    GLibWorker(const GLibWorker&) = delete;
    GLibWorker& operator=(const GLibWorker&) = delete;

    // Runs the job on the worker thread, after the jobs invoked before it.
    void Invoke(std::function<void()> job);

    // Worker thread: the loop's context, for sources that must run here.
    _GMainContext* Context() const { return _context.get(); }

    // Worker thread: the cancellable stays known until Untrack; stopping cancels what is still known.
    void Track(_GCancellable* cancellable);
    void Untrack(_GCancellable* cancellable);

private:
    void Run();
    void Stop();

    GMainContextPointer _context;
    GMainLoopPointer _loop;
    std::set<_GCancellable*> _tracked; // worker thread only; each entry is cancelled at stop, not owned
    bool _stopping = false;            // worker thread only
    std::thread _thread;               // declared last: it starts once the fields above exist
};

} // namespace Platform

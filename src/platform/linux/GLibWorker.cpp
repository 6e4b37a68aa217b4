#include "platform/linux/GLibWorker.h"

#include "platform/base/Log.h"

#include <gio/gio.h>

#include <memory>
#include <vector>

namespace Platform {
namespace {

using Job = std::function<void()>;

gboolean RunJob(gpointer data) {
    try {
        (*static_cast<Job*>(data))();
    } catch (...) {
        Log::CurrentException("[GLibWorker]");
    }
    return G_SOURCE_REMOVE;
}

// NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GLib hands back the job it was given
void DeleteJob(gpointer data) { delete static_cast<Job*>(data); }

} // namespace

GLibWorker::GLibWorker()
    : _context(g_main_context_new()), _loop(g_main_loop_new(_context.get(), FALSE)), _thread([this] { Run(); }) {}

GLibWorker::~GLibWorker() {
    Invoke([this] { Stop(); });
    _thread.join();
}

void GLibWorker::Invoke(std::function<void()> job) {
    // The source owns the job and frees it when it has run, or when the context goes with it unrun.
    auto owned = std::make_unique<Job>(std::move(job));
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, RunJob, owned.release(), DeleteJob);
    g_source_attach(source, _context.get());
    g_source_unref(source);
}

void GLibWorker::Track(GCancellable* cancellable) { _tracked.insert(cancellable); }

void GLibWorker::Untrack(GCancellable* cancellable) {
    _tracked.erase(cancellable);
    if (_stopping && _tracked.empty()) g_main_loop_quit(_loop.get());
}

void GLibWorker::Run() {
    // Asynchronous GIO calls answer in the thread-default context of the thread that made them.
    g_main_context_push_thread_default(_context.get());
    g_main_loop_run(_loop.get());
    g_main_context_pop_thread_default(_context.get());
}

void GLibWorker::Stop() {
    _stopping = true;
    if (_tracked.empty()) {
        g_main_loop_quit(_loop.get());
        return;
    }
    // Cancelling lets each piece of work answer and untrack itself; a copy, since that changes the set.
    const std::vector<GCancellable*> tracked(_tracked.begin(), _tracked.end());
    for (GCancellable* cancellable : tracked) g_cancellable_cancel(cancellable);
    GSource* grace = g_timeout_source_new(StopGraceMilliseconds);
    g_source_set_callback(
        grace,
        [](gpointer loop) {
            Log::Warning("[GLibWorker] Work did not end after it was cancelled; stopping anyway");
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        _loop.get(), nullptr);
    g_source_attach(grace, _context.get());
    g_source_unref(grace);
}

} // namespace Platform

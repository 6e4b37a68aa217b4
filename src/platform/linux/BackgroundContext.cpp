#include "platform/linux/BackgroundContext.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace Platform {

std::unique_ptr<BackgroundContext> BackgroundContext::Open(SDL_Window* window, void* windowContext) {
    // The window's attributes still stand, so the new context is of the same kind.
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!hidden) {
        Log::Info("[BackgroundContext] none: no hidden window ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* context = SDL_GL_CreateContext(hidden);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current; the window's comes back, and the new one is free for its thread.
    const bool restored = SDL_GL_MakeCurrent(window, windowContext) == 0;
    if (!context || !restored) {
        Log::Info("[BackgroundContext] none: no shared context ({})", SDL_GetError());
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(hidden);
        if (!restored) SDL_GL_MakeCurrent(window, windowContext);
        return nullptr;
    }
    std::unique_ptr<BackgroundContext> background(new BackgroundContext(hidden, context));
    // A context that cannot be current on its thread would leave every job undone: there is then none.
    std::unique_lock lock(background->_lock);
    background->_changed.wait(lock, [&] { return background->_state != State::Starting; });
    if (background->_state == State::Running) return background;
    lock.unlock();
    return nullptr;
}

BackgroundContext::BackgroundContext(SDL_Window* hidden, void* context)
    : _hidden(hidden), _context(context), _thread([this] { Run(); }) {}

BackgroundContext::~BackgroundContext() {
    {
        std::lock_guard lock(_lock);
        _state = State::Stopping;
        _jobs.clear();
    }
    _changed.notify_all();
    _thread.join();
    *_alive = false;
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_hidden);
}

void BackgroundContext::Post(std::function<void()> job, std::function<void()> done) {
    {
        std::lock_guard lock(_lock);
        if (_state != State::Running) return;
        _jobs.emplace_back(std::move(job), std::move(done));
    }
    _changed.notify_one();
}

void BackgroundContext::Run() {
    const bool current = SDL_GL_MakeCurrent(_hidden, _context) == 0;
    if (!current) Log::Info("[BackgroundContext] none: the context cannot be current ({})", SDL_GetError());
    {
        std::lock_guard lock(_lock);
        _state = current ? State::Running : State::Stopping;
    }
    _changed.notify_all();
    if (!current) return;
    while (true) {
        std::pair<std::function<void()>, std::function<void()>> next;
        {
            std::unique_lock lock(_lock);
            _changed.wait(lock, [&] { return _state == State::Stopping || !_jobs.empty(); });
            if (_state == State::Stopping) break;
            next = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            next.first();
        } catch (...) {
            Log::CurrentException("[BackgroundContext]");
        }
        // The objects made are complete for the other contexts only once the commands have been carried out.
        glFinish();
        // What comes back after the context went belongs to no context any more.
        MainThreadQueue::Instance().Post([alive = _alive, done = std::move(next.second)] {
            if (*alive) done();
        });
    }
    SDL_GL_MakeCurrent(_hidden, nullptr);
}

} // namespace Platform

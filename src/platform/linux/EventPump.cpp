/*
 * Passes SDL events through the translator to the sink, by polling or after a timed wait. The
 * pump's own wake-up event bypasses the translator. A flag shared with the queue's callback keeps
 * a burst of posts to one such event.
 */
#include "platform/linux/EventPump.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/linux/Window.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace Platform {

EventPump::EventPump(const Window& window, Sink sink)
    : _translator(
          window.Id(), [&window] { return window.LogicalSize(); }, [&window] { return window.DrawableSize(); }),
      _sink(std::move(sink)), _wakeUp(std::make_shared<WakeUp>()) {
    _wakeUp->eventType = SDL_RegisterEvents(1);
    if (_wakeUp->eventType == static_cast<std::uint32_t>(-1)) {
        Log::Warning("[EventPump] no event type left for the wake-up; posted work waits for the next frame");
        return;
    }
    MainThreadQueue::Instance().SetWakeUp([wakeUp = _wakeUp] {
        if (wakeUp->pending.exchange(true)) return;
        SDL_Event event{};
        event.type = wakeUp->eventType;
        SDL_PushEvent(&event);
    });
}

EventPump::~EventPump() { MainThreadQueue::Instance().SetWakeUp({}); }

void EventPump::Drain() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::WaitFor(double seconds) {
    // Rounded up, so 0.0004 s waits 1 ms rather than 0, which would return at once; a negative
    // time becomes 0.
    const int milliseconds = std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, milliseconds)) return;
    Handle(event);
    Drain();
}

void EventPump::Handle(const SDL_Event& event) {
    if (event.type == _wakeUp->eventType) {
        // Cleared before the sink runs, so a post made during or after it pushes a new event.
        _wakeUp->pending = false;
        _sink(WindowEvent::WakeUp);
        return;
    }
    _translator.Translate(event, _sink);
}

} // namespace Platform

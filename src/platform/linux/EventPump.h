#pragma once

#include "platform/linux/SdlEventTranslator.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Platform {

class Window;

// Takes the window system's events off its queue and hands them, translated, to the host. It also gives the
// main-thread queue its wake-up: a post from any thread puts one event on the window system's queue, which
// ends a wait in WaitFor at once. Main thread only, but for that wake-up.
class EventPump {
public:
    using Sink = SdlEventTranslator::Sink;

    EventPump(const Window& window, Sink sink);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    // Hands on every event that is waiting, without waiting.
    void Drain();
    // Waits at most `seconds` for an event and hands on the first that comes, with any behind it.
    void WaitFor(double seconds);

private:
    // Shared with the wake-up, which a worker may be calling while the pump goes away.
    struct WakeUp {
        std::uint32_t eventType = 0;
        std::atomic<bool> pending{false}; // one wake-up event on the queue is enough
    };

    void Handle(const union SDL_Event& event);

    SdlEventTranslator _translator;
    Sink _sink;
    std::shared_ptr<WakeUp> _wakeUp;
};

} // namespace Platform

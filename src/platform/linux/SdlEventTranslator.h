#pragma once

#include "platform/linux/HostEvent.h"
#include "platform/linux/Window.h"

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;

namespace Platform {

// Turns the window system's events into the host's. Mouse and touch positions become pixels of the drawable
// from its bottom-left corner; fingers get small ids that are reused once they lift. Main thread only.
class SdlEventTranslator {
public:
    using Sink = std::function<void(HostEvent)>;

    // `windowId` 0 takes the events of any window.
    SdlEventTranslator(std::uint32_t windowId, std::function<Extent()> logicalSize,
                       std::function<Extent()> drawableSize);

    // Hands the host events that the event stands for to the sink; none for an event of no interest.
    void Translate(const SDL_Event& event, const Sink& sink);

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };

    void TranslateWindowEvent(const SDL_Event& event, const Sink& sink);
    void TranslateFinger(const SDL_Event& event, const Sink& sink);
    bool ForOtherWindow(std::uint32_t windowId) const { return _windowId != 0 && windowId != _windowId; }
    // A window position in logical units, from the top-left, in pixels from the bottom-left.
    Vec2 ToPixels(float x, float y) const;
    int FingerId(std::int64_t device, std::int64_t finger, bool landing);
    void ReleaseFinger(int id);

    std::uint32_t _windowId;
    std::function<Extent()> _logicalSize;
    std::function<Extent()> _drawableSize;
    std::vector<Finger> _fingers;
};

} // namespace Platform

#pragma once

#include "platform/base/Clock.h"
#include "platform/linux/Host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Platform {

// The pixels of the default framebuffer: 4 bytes a pixel (red, green, blue, alpha), rows from the top.
struct FramePixels {
    Extent size;
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the top.
    std::array<std::uint8_t, 4> At(int x, int y) const;
};

// What the window system may tell the app, for tests to make it say so.
enum class SystemEvent { Minimise, Restore, Close, Quit, FocusLost, FocusGained };

// The host for tests: a real OpenGL ES context on an offscreen surface (no display needed) and a manual clock,
// with frames stepped by hand. Input goes in by the host's own path; window-system events go through the
// window system's queue and the event pump, as they would on screen. Main thread only.
class HeadlessHost {
public:
    // The size is in pixels (an offscreen surface has a scale of 1). Throws WindowError without OpenGL ES 3.0.
    explicit HeadlessHost(Extent size = {320, 240});

    ManualClock& Clock() { return _clock; }
    Host& GetHost() { return _host; }
    Scene& GetScene() { return _host.GetScene(); }
    Input& GetInput() { return _host.GetInput(); }
    void SetDrawHook(DrawHook hook) { _host.SetDrawHook(std::move(hook)); }

    // Moves the clock on and runs one frame; returns whether it drew.
    bool Step(double seconds = 1.0 / 60);
    void Inject(InputEvent event) { _host.Dispatch(HostEvent{std::move(event)}); }
    void PushSystemEvent(SystemEvent event);
    bool QuitRequested() const { return _host.QuitRequested(); }

    // The last frame that drew, as it was before being shown; empty until one did.
    const std::optional<FramePixels>& LastDrawnFrame() const { return _lastDrawnFrame; }
    // What the default framebuffer holds now.
    FramePixels ReadPixels() const;

private:
    ManualClock _clock; // before the host, which holds on to it
    Host _host;
    std::optional<FramePixels> _lastDrawnFrame;
};

} // namespace Platform

/*
 * Runs the host offscreen under a clock moved by hand and keeps a copy of each drawn frame. Step
 * advances the clock and runs one frame; when it draws, the observer set in the constructor reads
 * the framebuffer before the swap. System events are only queued, and reach the host when the next
 * frame drains the pump.
 */
#include "platform/linux/HeadlessHost.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>

namespace Platform {
namespace {

FramePixels ReadFramebuffer(Extent size) {
    FramePixels pixels{size, std::vector<std::uint8_t>(static_cast<size_t>(size.width) * size.height * 4)};
    // Rows are written without padding, which the offsets below and in At rely on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // GL counts rows from the bottom.
    const size_t row = static_cast<size_t>(size.width) * 4;
    // Swaps each row with its mirror up to the middle: of 5 rows, 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < size.height / 2; ++y)
        std::swap_ranges(pixels.rgba.begin() + static_cast<long>(y * row),
                         pixels.rgba.begin() + static_cast<long>((y + 1) * row),
                         pixels.rgba.begin() + static_cast<long>((size.height - 1 - y) * row));
    return pixels;
}

WindowParameters Offscreen(Extent size) {
    WindowParameters parameters;
    parameters.title = "test";
    parameters.logicalSize = size;
    parameters.target = DisplayTarget::Offscreen;
    return parameters;
}

} // namespace

// In a picture 320 wide, (2, 1) starts at byte (320 + 2) * 4 = 1288. Offsets beyond the buffer
// throw std::out_of_range; x must be below the width, or it counts on into the next row.
std::array<std::uint8_t, 4> FramePixels::At(int x, int y) const {
    const size_t offset = (static_cast<size_t>(y) * size.width + x) * 4;
    return {rgba.at(offset), rgba.at(offset + 1), rgba.at(offset + 2), rgba.at(offset + 3)};
}

HeadlessHost::HeadlessHost(Extent size) : _host(_clock, Offscreen(size)) {
    _host.SetDrawnObserver([this](Extent drawn) { _lastDrawnFrame = ReadFramebuffer(drawn); });
}

bool HeadlessHost::Step(double seconds) {
    // Advanced before the frame, so that the frame already sees the new time.
    _clock.Advance(seconds);
    return _host.RunFrame();
}

void HeadlessHost::PushSystemEvent(SystemEvent event) {
    SDL_Event sdl{};
    sdl.type = SDL_WINDOWEVENT;
    sdl.window.windowID = _host.GetWindow().Id();
    switch (event) {
    case SystemEvent::Minimise: sdl.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case SystemEvent::Restore: sdl.window.event = SDL_WINDOWEVENT_RESTORED; break;
    case SystemEvent::Close: sdl.window.event = SDL_WINDOWEVENT_CLOSE; break;
    case SystemEvent::FocusLost: sdl.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case SystemEvent::FocusGained: sdl.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    // Quit concerns the whole app, so it replaces the window event type set above.
    case SystemEvent::Quit: sdl.type = SDL_QUIT; break;
    }
    SDL_PushEvent(&sdl);
}

FramePixels HeadlessHost::ReadPixels() const { return ReadFramebuffer(_host.GetWindow().DrawableSize()); }

} // namespace Platform

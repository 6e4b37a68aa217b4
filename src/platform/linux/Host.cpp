#include "platform/linux/Host.h"

#include "platform/render/BackgroundGraphics.h"
#include "platform/scene/Time.h"

#include <SDL2/SDL.h>

namespace Platform {
namespace {

// When the loop is told to run as fast as drawing allows, a frame that drew nothing has no swap to wait in;
// it waits this long instead of spinning.
constexpr double IdlePeriodSeconds = 1.0 / 60;

} // namespace

Host::Host(const IClock& clock, const WindowParameters& parameters)
    : _clock(clock), _window(parameters), _scene(clock), _pump(_window, [this](HostEvent event) { Dispatch(event); }) {
    _input.Attach(_scene);
    _scene.AddSystem(FramePhase::Draw, [this] { Draw(); });
    // The app may quit from its own code (a button) as well as through the window.
    _scene.quitting.Add([this] { _quitRequested = true; });
    FollowTextInput();
    BackgroundGraphics::Install(_window.Background(), _window.Compiler());
}

Host::~Host() { BackgroundGraphics::Install(nullptr); }

int Host::Run() {
    double deadline = _clock.NowSeconds();
    while (!_quitRequested) {
        const bool drew = RunFrame();
        if (_quitRequested) break;
        const int rate = Time::TargetFrameRate();
        const double period = rate > 0 ? 1.0 / rate : drew ? 0 : IdlePeriodSeconds;
        deadline += period;
        const double now = _clock.NowSeconds();
        // After a stall, start the schedule again from now rather than rush through the frames it missed.
        if (now - deadline > period) deadline = now;
        if (WaitUntil(deadline) == WaitOutcome::WokenUp) deadline = _clock.NowSeconds();
    }
    return 0;
}

Host::WaitOutcome Host::WaitUntil(double deadlineSeconds) {
    _wokenUp = false;
    while (true) {
        if (_quitRequested) return WaitOutcome::Quit;
        if (_wokenUp) return WaitOutcome::WokenUp;
        const double remaining = deadlineSeconds - _clock.NowSeconds();
        if (remaining <= 0) return WaitOutcome::DeadlineReached;
        _pump.WaitFor(remaining);
    }
}

bool Host::RunFrame() {
    _pump.Drain();
    if (_quitRequested) return false;
    FollowFrameRate();
    _drewThisFrame = false;
    _scene.Tick();
    FollowTextInput();
    if (!_drewThisFrame) return false;
    if (_drawnObserver) _drawnObserver(_window.DrawableSize());
    _window.Swap();
    return true;
}

void Host::Dispatch(const HostEvent& event) {
    if (const auto* input = std::get_if<InputEvent>(&event)) {
        _input.Post(*input);
        return;
    }
    switch (std::get<WindowEvent>(event)) {
    case WindowEvent::Minimised:
        _minimised = true;
        _scene.SetPaused(true);
        break;
    case WindowEvent::Restored:
        _minimised = false;
        _scene.SetPaused(false);
        _scene.RequestRedraw();
        break;
    case WindowEvent::Resized:
    case WindowEvent::Exposed: _scene.RequestRedraw(); break;
    case WindowEvent::CloseRequested:
    case WindowEvent::Quit:
        // Quit runs the quit hooks, whose listener above ends the loop.
        _scene.Quit();
        _quitRequested = true;
        break;
    case WindowEvent::WakeUp: _wokenUp = true; break;
    }
}

void Host::Draw() {
    // A minimised window shows nothing; the redraw it asks for on restoring draws the picture then.
    if (!_drawHook || _minimised) return;
    const Extent size = _window.DrawableSize();
    if (size.width <= 0 || size.height <= 0) return;
    _drewThisFrame = _drawHook(size);
}

void Host::FollowFrameRate() {
    const int rate = Time::TargetFrameRate();
    if (rate == _appliedFrameRate) return;
    _appliedFrameRate = rate;
    // The loop keeps its own time at a set rate; without one, the display's refresh paces the frames that draw.
    _window.SetSwapInterval(rate > 0 ? 0 : 1);
}

void Host::FollowTextInput() {
    const TextInputMode wanted = _input.TextInput();
    if (wanted == _appliedTextInput) return;
    _appliedTextInput = wanted;
    if (wanted == TextInputMode::On)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace Platform

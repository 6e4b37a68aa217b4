#pragma once

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/linux/EventPump.h"
#include "platform/linux/HostEvent.h"
#include "platform/linux/Window.h"
#include "platform/scene/Scene.h"

#include <functional>

namespace Platform {

// Draws the picture into the current default framebuffer, of the given size in pixels; returns whether it
// drew anything. A frame that draws nothing is not shown, which keeps an unchanging picture cheap.
using DrawHook = std::function<bool(Extent drawableSize)>;

// The app's window and frame loop. It owns the window, the scene and the input, and runs the scene's frames at
// Time::TargetFrameRate: it applies the input and window events at the start of each frame, calls the draw hook
// in the Draw phase and shows the frame only when the hook drew. Between frames it sleeps, and wakes early for
// work posted to the main thread. Minimising pauses the scene, restoring resumes it; closing the window, SIGINT
// and SIGTERM quit it (the scene's quit hooks run) and end the loop. The clock must outlive the host.
// Main thread only.
class Host {
public:
    // Throws WindowError when there is no display or no OpenGL ES 3.0.
    explicit Host(const IClock& clock, const WindowParameters& parameters = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    Window& GetWindow() { return _window; }
    const Window& GetWindow() const { return _window; }
    Scene& GetScene() { return _scene; }
    Input& GetInput() { return _input; }

    void SetDrawHook(DrawHook hook) { _drawHook = std::move(hook); }
    // Called after a frame that drew, before it is shown, with the drawable's size; for screenshots and tests.
    void SetDrawnObserver(std::function<void(Extent)> observer) { _drawnObserver = std::move(observer); }

    // Runs frames until the app quits; returns the process's exit status.
    int Run();
    // One frame: applies the events that are waiting, without waiting, ticks the scene and shows the picture
    // if it was drawn. Returns whether it was drawn.
    bool RunFrame();
    // The path of every event into the app, from the window system and from tests alike.
    void Dispatch(const HostEvent& event);
    bool QuitRequested() const { return _quitRequested; }

private:
    enum class WaitOutcome { DeadlineReached, WokenUp, Quit };

    WaitOutcome WaitUntil(double deadlineSeconds);
    void Draw();
    void FollowFrameRate();
    void FollowTextInput();

    const IClock& _clock;
    // The window comes first and goes last: the scene's textures and buffers need its context to be released.
    Window _window;
    Input _input;
    Scene _scene;
    EventPump _pump;
    DrawHook _drawHook;
    std::function<void(Extent)> _drawnObserver;
    bool _drewThisFrame = false;
    bool _minimised = false;
    bool _wokenUp = false;
    bool _quitRequested = false;
    int _appliedFrameRate = -1;
    TextInputMode _appliedTextInput = TextInputMode::On;
};

} // namespace Platform

#pragma once

#include <functional>

namespace Platform {

// A second graphics context on a thread of its own, sharing its objects (textures above all) with the one the
// frames draw with. Work that would stall a frame runs there: a software driver clears every byte of a new
// texture's storage, some 300 ms for a 60-megapixel photo with its mip levels.
class IBackgroundGraphics {
public:
    virtual ~IBackgroundGraphics() = default;
    // Any thread. Runs `job` on the background thread with its context current, waits there until the driver has
    // carried out the job's commands, so that the objects it made are complete for every context, then posts
    // `done` to the main thread. Jobs run in the order posted; those still waiting when the context goes are
    // dropped, `done` with them.
    virtual void Post(std::function<void()> job, std::function<void()> done) = 0;
};

class BackgroundGraphics {
public:
    // The contexts must outlive their installation; null removes them. Main thread.
    static void Install(IBackgroundGraphics* graphics, IBackgroundGraphics* compiler = nullptr) {
        _graphics = graphics;
        _compiler = compiler;
    }
    // The installed context, or null (in tests without a window system, say), when such work runs on the main
    // thread instead. Main thread.
    static IBackgroundGraphics* Get() { return _graphics; }
    // A context of its own for warming programs up (see SceneRenderer::WarmUp), so that such a draw, which
    // keeps a software renderer compiling for a fifth of a second, runs beside the other context's work rather
    // than ahead of it; the other context where there is no second. Main thread.
    static IBackgroundGraphics* Compiler() { return _compiler ? _compiler : _graphics; }

private:
    static inline IBackgroundGraphics* _graphics = nullptr;
    static inline IBackgroundGraphics* _compiler = nullptr;
};

} // namespace Platform

#pragma once

#include "platform/base/Future.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// One picture from a camera: RGBA, four bytes a pixel, top row first, rows packed.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A running camera. Destroying it stops the camera; nothing is delivered after that.
class ICameraStream {
public:
    virtual ~ICameraStream() = default;
};

// The device's cameras. Main thread only.
class ICameraCapture {
public:
    virtual ~ICameraCapture() = default;
    // The cameras there are, by the names the system gives them; empty when there is none.
    virtual std::vector<std::string> Devices() const = 0;
    // Asks the user, where the system wants that, whether the app may use a camera; true when it may.
    virtual Future<bool> RequestPermission() = 0;
    // Starts the first camera. Its pictures reach `frame` on the main thread, the newest only when the app is
    // slower than the camera; `failed` is called once, on the main thread, when the camera cannot run (then no
    // more pictures come).
    virtual std::unique_ptr<ICameraStream> Open(std::function<void(std::shared_ptr<const CameraFrame>)> frame,
                                                std::function<void(std::string)> failed) = 0;
};

// The cameras as the program installed them at start-up; none until then.
class CameraCapture {
public:
    static ICameraCapture* Current();
    // Not owned: it must outlive its use. Null: no camera.
    static void Install(ICameraCapture* capture);
};

} // namespace Platform

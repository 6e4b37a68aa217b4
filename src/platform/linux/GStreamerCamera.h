#pragma once

#include "platform/device/CameraCapture.h"

#include <string>

namespace Platform {

// The device's cameras through GStreamer. Pictures are converted to RGBA and scaled to at most 1280 pixels a
// side on the pipeline's threads; the newest waits for the main thread, older ones are dropped. A desktop has no
// camera permission to ask for, so the request is granted at once. Main thread.
class GStreamerCamera final : public ICameraCapture {
public:
    // `source` is a pipeline description that stands for the camera (such as a picture made into a stream); empty:
    // the system's camera.
    explicit GStreamerCamera(std::string source = {});

    std::vector<std::string> Devices() const override;
    Future<bool> RequestPermission() override;
    std::unique_ptr<ICameraStream> Open(std::function<void(std::shared_ptr<const CameraFrame>)> frame,
                                        std::function<void(std::string)> failed) override;

private:
    std::string _source;
};

} // namespace Platform

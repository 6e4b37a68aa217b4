#pragma once

#include "platform/device/CameraCapture.h"

#include <optional>
#include <string>

namespace Platform {

// Finds a QR code in a camera picture. Slow (tens of milliseconds for a large picture): call it on a worker.
// Any thread.
class QrReader {
public:
    // The code's text, in UTF-8; none when the picture holds no readable QR code.
    static std::optional<std::string> Read(const CameraFrame& frame);
};

} // namespace Platform

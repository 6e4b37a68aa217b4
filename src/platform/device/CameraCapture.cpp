/*
 * Keeps the installed camera pointer; Current may return null, so callers must check it.
 */
#include "platform/device/CameraCapture.h"

namespace Platform {
namespace {
ICameraCapture* installed = nullptr;
}

ICameraCapture* CameraCapture::Current() { return installed; }
void CameraCapture::Install(ICameraCapture* capture) { installed = capture; }

} // namespace Platform

#include "platform/xr/QrReader.h"

// The text as UTF-8, as later versions of the library give it anyway.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace Platform {

std::optional<std::string> QrReader::Read(const CameraFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() < static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4)
        return std::nullopt;
    const ZXing::ImageView image(frame.pixels.data(), frame.width, frame.height, ZXing::ImageFormat::RGBX);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(image, hints);
    if (!result.isValid()) return std::nullopt;
    return result.text();
}

} // namespace Platform

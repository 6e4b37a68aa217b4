#pragma once

#include "platform/base/Future.h"
#include "platform/render/Picture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Platform {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// Decodes JPEG, PNG, HEIC and WebP pictures, and whatever else the system's loaders know, into upright RGBA.
//
// A picture is turned as its EXIF orientation says. One wider or taller than `maxSide` pixels (the graphics
// limit on a texture's side) is scaled down to fit, keeping its shape, so it is never shown black; `maxSide`
// 0 or less sets no limit. One whose header claims more than MaxPixels is refused with ImageFailure::TooLarge
// before its pixels take any memory. Failures throw ImageError.
class ImageDecoder {
public:
    static constexpr std::int64_t MaxPixels = 300'000'000;

    // Blocking; callable from any thread, meant for workers.
    static Picture DecodeFile(const std::filesystem::path& file, int maxSide);
    static Picture DecodeBytes(std::span<const std::uint8_t> bytes, int maxSide);

    // Main thread: decodes on the image worker, and the result arrives on the main thread. Dropping the
    // awaiting task skips a decode that has not started yet.
    static Future<Picture> DecodeFileAsync(std::filesystem::path file, int maxSide);
    static Future<Picture> DecodeBytesAsync(std::vector<std::uint8_t> bytes, int maxSide);

    // The largest size of the same shape that fits a square of `maxSide`, at least one pixel a side.
    static ImageSize FitWithin(ImageSize size, int maxSide);
};

} // namespace Platform

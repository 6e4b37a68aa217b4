#pragma once

#include "samples/Picture.h"

#include <filesystem>

namespace Samples {

// Writes pictures as files. Failures throw std::runtime_error.
class PictureFile {
public:
    // `quality` from 1 to 100.
    static void SaveJpeg(const Picture& picture, const std::filesystem::path& file, int quality = 88);
    static void SavePng(const Picture& picture, const std::filesystem::path& file);
};

} // namespace Samples

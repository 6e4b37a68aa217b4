#pragma once

#include "platform/base/Future.h"
#include "platform/render/Picture.h"

#include <memory>
#include <vector>

namespace Platform {

// The mip levels of a picture below its own: each half the size of the one above (rounded down, at least one
// pixel), down to 1x1, each pixel the rounded mean of the 2x2 pixels above it that it covers (the last row or
// column of an odd size is left out, as a halving drops it). A large photo's levels are made on a worker, so that
// the main thread only uploads them.
class MipLevels {
public:
    // Level 1 first; empty for a 1x1 picture. Four bytes a pixel.
    static std::vector<Picture> Make(const Picture& picture);
    // Make on the mip worker; the picture is shared so that it need not be copied. Resumes on the main thread.
    static Future<std::vector<Picture>> MakeAsync(std::shared_ptr<const Picture> picture);
};

} // namespace Platform

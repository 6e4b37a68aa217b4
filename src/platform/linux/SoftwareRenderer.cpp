/*
 * Derives a thread count from the window's size and the machine's cores, and leaves it in the
 * environment.
 */
#include "platform/linux/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace Platform {
namespace {

constexpr double PixelsPerThread = 160000;

int ThreadsFor(Extent logicalSize, int cores) {
    const double pixels = double(std::max(logicalSize.width, 1)) * std::max(logicalSize.height, 1);
    const int wanted = static_cast<int>(std::ceil(pixels / PixelsPerThread));
    // 1100x720 is 792000 pixels, 4.95 shares, so 5 threads. The inner max keeps the bounds valid
    // when the core count is 1 or unknown (0).
    return std::clamp(wanted, 2, std::max(cores, 2));
}

} // namespace

void SoftwareRenderer::PrepareStart(Extent logicalSize) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(ThreadsFor(logicalSize, cores)).c_str(), 0);
}

} // namespace Platform

/*
 * Works out the size a stored picture is shown at, and builds the frame that owns its buffer.
 */
#include "platform/video/VideoFrame.h"

#include <cmath>

namespace Platform {

int VideoFrameFormat::DisplayWidth() const {
    const int stretched = static_cast<int>(std::lround(static_cast<float>(width) * pixelAspect));
    return rotationDegrees % 180 == 0 ? stretched : height;
}

int VideoFrameFormat::DisplayHeight() const {
    // 1440 by 1080 with a pixel aspect of 4/3 and a 90 degree turn shows 1080 wide and 1920 high.
    const int stretched = static_cast<int>(std::lround(static_cast<float>(width) * pixelAspect));
    return rotationDegrees % 180 == 0 ? height : stretched;
}

VideoFrame::VideoFrame(Keeper keeper, VideoFrameFormat format, std::array<VideoPlane, 3> planes, int planeCount)
    : _keeper(std::move(keeper)), _format(format), _planes(planes), _planeCount(planeCount) {}

} // namespace Platform

#pragma once

namespace Platform {

// What a video file says about its picture, read from the file itself.
struct VideoProperties {
    int width = 0;  // of the stored frames, in pixels, before any rotation
    int height = 0; // likewise
    // Clockwise degrees by which the frames are to be turned for showing, from 0 to 359 as read from a file;
    // a phone holds a portrait video as landscape frames turned by 90.
    float rotationDegrees = 0;
    double durationSeconds = 0; // 0 when the file does not say
};

} // namespace Platform

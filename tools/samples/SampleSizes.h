#pragma once

namespace Samples {

// The sizes of one make of the collection. Every picture size is even, as 4:2:0 video needs.
struct SampleSizes {
    int panoramaHeight; // of one eye's full sphere at the high quality; its width is twice that
    int windowWidth;    // of the flat video at the high quality
    int windowHeight;
    int framesPerSecond;
    int seconds;      // length of every video and of the sound
    int photoHeight;  // of the 360° photo; its width is twice that
    int sheetColumns; // of the preview sheets
    int sheetRows;
    int sheetFrameHeight; // of one preview frame; its width follows the video's shape
    int thumbWidth;       // of the cards' pictures, 16:9
    int thumbHeight;
    int kilobitsPerMegapixel; // video bit rate for each million pixels of the frame

    // What a person tries the app with: 1920×960 spheres and 1280×720 windows, ten seconds long.
    static constexpr SampleSizes Full() { return {960, 1280, 720, 24, 10, 2048, 10, 5, 96, 480, 270, 2200}; }
    // The same collection in miniature, made in a second or two, for tests.
    static constexpr SampleSizes Tiny() { return {48, 64, 36, 8, 2, 64, 4, 2, 16, 64, 36, 2200}; }
};

} // namespace Samples

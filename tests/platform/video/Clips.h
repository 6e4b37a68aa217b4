#pragma once

// Short media made in the test run with the media framework.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Clips {

// Whether the framework has all the elements named.
bool Have(std::initializer_list<const char*> elements);

// Runs a pipeline description to its end; throws when it fails.
void Run(const std::string& description);

// A YUV colour of one pixel, in 8-bit codes.
struct Yuv {
    std::uint8_t y, u, v;
};
// The colour of pixel (x, y) of frame `index`.
using Painter = std::function<Yuv(int index, int x, int y)>;

struct FrameClip {
    int width = 64;
    int height = 48;
    int frames = 10;
    int framesPerSecond = 10;
    std::string colorimetry = "bt601";
    std::string pixelAspect = "1/1";
    // Between the frames and the file: encoder, parser and muxer, as a pipeline description.
    std::string encodeAndMux = "x264enc key-int-max=10 speed-preset=ultrafast ! mp4mux";
};

// Writes painted I420 frames through the given encoder and muxer.
void MakeFrames(const std::filesystem::path& file, const FrameClip& clip, const Painter& painter);

// Sound whose every sample tells where it lies: sample n holds n % TimedSoundSpan in its first channel and
// n / TimedSoundSpan in the low five bits of its second, so that what is heard says its own time exactly
// through a lossless codec. Noise in the second channel's other bits gives it the size of real sound.
struct TimedSound {
    int seconds = 4;
    int rate = 16000;
    // Between the samples and the file, as a pipeline description: FLAC, each frame a point to seek to.
    std::string encodeAndMux = "flacenc blocksize=1152";
};
constexpr int TimedSoundSpan = 16384;
void MakeTimedSound(const std::filesystem::path& file, const TimedSound& sound);

// The time of a block of 16-bit stereo samples of a timed sound: its first sample's, in seconds; -1 for a block
// of silence, -2 for one that is neither silence nor a run of the sound's own samples.
double TimeOfTimedSound(const std::int16_t* samples, size_t frames, int rate);

// The luma code of frame `index` of a clip whose frames are plain greys, each its own.
inline std::uint8_t GreyOfFrame(int index) { return static_cast<std::uint8_t>(24 + 6 * index); }
// The grey the decoder shows for it: limited-range luma stretched to 0..255.
inline int ShownGrey(int index) { return static_cast<int>((GreyOfFrame(index) - 16) * 255.0 / 219.0 + 0.5); }

} // namespace Clips

#pragma once

#include <filesystem>
#include <string>

namespace Bench {

// What a benchmark clip is: an equirectangular sphere whose background turns slowly, with the frame code.
struct ClipShape {
    int width = 3840;
    int height = 1920;
    int framesPerSecond = 30;
    int seconds = 40;
    int kilobitsPerSecond = 16000;
};

// Makes the benchmark's media with the media framework on first use, into `folder`, and keeps them there:
// a later run finds them by name. Each file is written beside its place and renamed, so that a run stopped
// halfway leaves no half file to be taken for a whole one. Throws std::runtime_error when encoding fails.
class ClipMaker {
public:
    explicit ClipMaker(std::filesystem::path folder);

    // An H.264 video in MP4; the name tells the app that it is a 360° sphere.
    std::filesystem::path Clip(const std::string& name, const ClipShape& shape);
    // A JPEG photo of the same sphere, its frame code showing number 0.
    std::filesystem::path Photo(const std::string& name, int width, int height);
    // A media host's folder, as the sample server serves it: a feed of `items` photos, each with a thumbnail of
    // 640x360 of its own, all of them the one `photo`, linked into the folder.
    std::filesystem::path Feed(int items, const std::filesystem::path& photo);

private:
    std::filesystem::path folder_;
};

} // namespace Bench

#pragma once

// What the display's journeys share: FFmpeg to make media and references, and frames saved for a person to
// look at.

#include "platform/linux/HeadlessHost.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Runs a shell command line, quietly; true when it succeeded.
inline bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Saves a frame as a PNG in the folder TV_SHOTS names, when it names one.
inline void SaveShot(const Platform::FramePixels& frame, const std::string& name) {
    const char* folder = std::getenv("TV_SHOTS");
    if (!folder) return;
    const std::string raw = fmt::format("{}/{}.rgba", folder, name);
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(frame.rgba.data()), static_cast<std::streamsize>(frame.rgba.size()));
    Shell(fmt::format("ffmpeg -y -f rawvideo -pix_fmt rgba -s {}x{} -i '{}' '{}/{}.png'", frame.size.width,
                      frame.size.height, raw, folder, name));
}

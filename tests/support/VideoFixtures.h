#pragma once

// Short videos made in the test run with GStreamer.

#include <gst/gst.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace VideoFixtures {

// Runs a pipeline that writes a test video to its end.
inline void Encode(const std::string& description) {
    static const bool initialised = gst_init_check(nullptr, nullptr, nullptr);
    if (!initialised) throw std::runtime_error("GStreamer does not start");
    GError* error = nullptr;
    std::unique_ptr<GstElement, decltype(&gst_object_unref)> pipeline(gst_parse_launch(description.c_str(), &error),
                                                                      gst_object_unref);
    if (error) g_error_free(error);
    if (!pipeline) throw std::runtime_error("no pipeline for the test video");
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    std::unique_ptr<GstBus, decltype(&gst_object_unref)> bus(gst_element_get_bus(pipeline.get()), gst_object_unref);
    GstMessage* message = gst_bus_timed_pop_filtered(bus.get(), GST_CLOCK_TIME_NONE,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool failed = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
    gst_message_unref(message);
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (failed) throw std::runtime_error("the test video did not encode");
}

// The test source's `frames` frames of the given size at 10 frames a second, for an encoder and muxer.
inline std::string TestFrames(int width, int height, int frames) {
    return "videotestsrc num-buffers=" + std::to_string(frames) + " ! video/x-raw,width=" + std::to_string(width) +
           ",height=" + std::to_string(height) + ",framerate=10/1";
}

// Encodes `frames` test frames of the given size at 10 frames a second as motion JPEG in a QuickTime file.
inline void MakeVideo(const std::filesystem::path& file, int width, int height, int frames) {
    Encode(TestFrames(width, height, frames) + " ! jpegenc ! qtmux ! filesink location=\"" + file.string() + "\"");
}

// The same as Theora in an Ogg file.
inline void MakeOggVideo(const std::filesystem::path& file, int width, int height, int frames) {
    Encode(TestFrames(width, height, frames) + " ! theoraenc ! oggmux ! filesink location=\"" + file.string() + "\"");
}

// Writes the display matrix of a phone that held the camera turned by `degrees` (0, 90, 180 or 270) into the
// file's track header, as cameras do; the muxer has no way to write it.
inline void SetRotation(const std::filesystem::path& file, int degrees) {
    std::ifstream input(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    input.close();
    const auto header = bytes.find("tkhd");
    if (header == std::string::npos || bytes[header + 4] != 0) throw std::runtime_error("no version 0 tkhd");
    // Type, version and flags, times, track, reserved, duration, reserved, layer, group, volume, reserved.
    const std::size_t matrix = header + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 8 + 2 + 2 + 2 + 2;
    const std::int32_t one = 0x10000;
    const auto [a, b, c, d] = degrees == 90    ? std::array{0, one, -one, 0}
                              : degrees == 180 ? std::array{-one, 0, 0, -one}
                              : degrees == 270 ? std::array{0, -one, one, 0}
                                               : std::array{one, 0, 0, one};
    const auto put = [&](std::size_t at, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(bits >> (24 - 8 * byte));
    };
    put(matrix + 0, a);
    put(matrix + 4, b);
    put(matrix + 12, c);
    put(matrix + 16, d);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace VideoFixtures

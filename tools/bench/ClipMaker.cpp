/*
 * Synthesises benchmark media on disk: H.264 clips, a JPEG photo and a feed folder with thumbnails
 * and JSON. Pictures are painted in memory as I420, handed frame by frame to Encode, and
 * compressed by a GStreamer pipeline whose sink writes the files. Clips, photos and the feed's
 * JSON are written under a ".partial" name and renamed once finished, so finding the final name
 * means the work was completed and can be reused. The painting is deterministic, so a deleted file
 * is repainted with the same pixels. The constructor initialises GStreamer and must run before a
 * pipeline is built.
 */
#include "bench/ClipMaker.h"

#include "bench/FrameCode.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Bench {
namespace {

// One I420 picture.
struct Picture {
    int width;
    int height;
    // The three planes lie back to back without row padding. For 640x360, luma takes 230400 bytes,
    // blue starts at 230400, red at 288000, and the total is 345600. Width and height must be even
    // for the half-size planes to fit.
    std::vector<uint8_t> bytes;
    size_t BlueOffset() const { return static_cast<size_t>(width) * height; }
    size_t RedOffset() const { return BlueOffset() + static_cast<size_t>(width / 2) * (height / 2); }
    uint8_t* Luma() { return bytes.data(); }
    uint8_t* Blue() { return bytes.data() + BlueOffset(); }
    uint8_t* Red() { return bytes.data() + RedOffset(); }
    const uint8_t* Luma() const { return bytes.data(); }
    const uint8_t* Blue() const { return bytes.data() + BlueOffset(); }
    const uint8_t* Red() const { return bytes.data() + RedOffset(); }
};

// Mixes a coordinate pair into repeatable noise; the unsigned products wrap by design.
uint32_t Hash(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A landscape of soft colour with fine grain and a grid every ten degrees: enough detail that the encoder
// spends its bit rate, and muted enough that nothing in it looks like a marker.
Picture Backdrop(int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3 / 2)};
    // Often fractional (7680 gives 213.33), hence fmod below. The same step serves both axes,
    // which makes it ten degrees vertically too when the picture is twice as wide as high.
    const double grid = width / 36.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Spans one full circle across the width. Since u is only multiplied by whole numbers,
            // the waves meet at the left and right edges, and Turned can wrap without a visible
            // seam.
            const double u = 2.0 * std::numbers::pi * x / width;
            const double v = std::numbers::pi * y / height;
            double level = 110 + 50 * std::sin(3 * u) * std::sin(4 * v) + 25 * std::cos(7 * u + 2 * v);
            // Halving the coordinates gives each 2x2 block one value, from -12 to 11. The cast
            // comes before the subtraction because an unsigned result below 12 would wrap.
            level += static_cast<int>(Hash(x / 2, y / 2) % 24) - 12;
            if (std::fmod(x, grid) < 3 || std::fmod(y, grid) < 3) level = 200;
            picture.Luma()[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::clamp(level, 30.0, 220.0));
        }
    }
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            const double u = 4.0 * std::numbers::pi * x / width;
            const double v = 2.0 * std::numbers::pi * y / height;
            const size_t at = static_cast<size_t>(y) * (width / 2) + x;
            // Stays within 18 of the neutral 128, which keeps the colour weak.
            picture.Blue()[at] = static_cast<uint8_t>(128 + 18 * std::sin(2 * u + v));
            picture.Red()[at] = static_cast<uint8_t>(128 + 18 * std::cos(u - 3 * v));
        }
    }
    return picture;
}

// The backdrop turned by `shift` pixels (even) to the left, wrapping around.
void Turned(const Picture& from, Picture& to, int shift) {
    // Rotates each row left by `by`: with width 8 and `by` 2, pixels 2 to 7 come first, then 0 and
    // 1. Source and target must be different pictures of equal size, as memcpy allows no overlap.
    const auto rows = [&](const uint8_t* source, uint8_t* target, int width, int height, int by) {
        by %= width;
        for (int y = 0; y < height; ++y) {
            const uint8_t* line = source + static_cast<size_t>(y) * width;
            uint8_t* out = target + static_cast<size_t>(y) * width;
            std::memcpy(out, line + by, width - by);
            std::memcpy(out + (width - by), line, by);
        }
    };
    rows(from.Luma(), to.Luma(), from.width, from.height, shift);
    // Chroma has half the resolution, so it moves half as far; an odd shift would pull colour and
    // luma apart.
    rows(from.Blue(), to.Blue(), from.width / 2, from.height / 2, shift / 2);
    rows(from.Red(), to.Red(), from.width / 2, from.height / 2, shift / 2);
}

// Fresh grain on every frame, as a camera's sensor gives it: what the encoder cannot predict keeps the clip
// at its full bit rate, and the decoder's work at what real footage asks.
void Grain(Picture& picture, int number) {
    // Seeding from the frame number makes a frame's grain the same on each run, while different
    // frames start from different states.
    uint32_t state = 2463534242u + static_cast<uint32_t>(number) * 2654435761u;
    uint8_t* luma = picture.Luma();
    const size_t size = static_cast<size_t>(picture.width) * picture.height;
    // One generator step serves four pixels, so the luma size must be a multiple of four, which
    // even sides guarantee.
    for (size_t at = 0; at < size; at += 4) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        for (int lane = 0; lane < 4; ++lane) {
            // Takes the low four bits of each byte of the state, giving -8 to 7.
            const int noise = static_cast<int>((state >> (lane * 8)) & 15) - 8;
            luma[at + lane] = static_cast<uint8_t>(std::clamp(luma[at + lane] + noise, 16, 235));
        }
    }
}

// An element has to reach the NULL state before its last reference goes. Owning the pipeline this
// way also covers the throws in Encode.
struct PipelineDeleter {
    void operator()(GstElement* element) const {
        gst_element_set_state(element, GST_STATE_NULL);
        gst_object_unref(element);
    }
};
using Pipeline = std::unique_ptr<GstElement, PipelineDeleter>;

// Feeds `frames` pictures into the pipeline's "source" and waits for the end or an error.
template <typename Paint>
void Encode(const std::string& description, int width, int height, int framesPerSecond, int frames, Paint paint) {
    GError* error = nullptr;
    Pipeline pipeline{gst_parse_launch(description.c_str(), &error)};
    // The parser can report an error and still return an element, so the error decides, not the
    // pointer. The text is copied before the error is freed.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("bench: " + message);
    }
    GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline.get()), "source");
    GstCaps* caps =
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT, width, "height",
                            G_TYPE_INT, height, "framerate", GST_TYPE_FRACTION, framesPerSecond, 1, nullptr);
    // With "block" set, a push waits once about width * height * 4 bytes are queued, roughly 2.7
    // frames, so painting cannot outrun the encoder and fill memory. The cast matters because the
    // variadic call reads a 64-bit value.
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "block", TRUE, "max-bytes",
                 static_cast<guint64>(width) * height * 4, nullptr);
    gst_caps_unref(caps);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);

    // GStreamer pads default I420 rows to four bytes, so this packed size matches its layout when
    // the width is a multiple of eight and the height is even.
    const size_t size = static_cast<size_t>(width) * height * 3 / 2;
    for (int frame = 0; frame < frames; ++frame) {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        paint(frame, map.data);
        gst_buffer_unmap(buffer, &map);
        // Computed from the frame number so rounding does not add up: at 30 frames per second,
        // frame 1 is at 33333333 ns and frame 30 at exactly one second.
        GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(frame, GST_SECOND, framesPerSecond);
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(1, GST_SECOND, framesPerSecond);
        // The push takes ownership of the buffer, even when it fails. After a failure, feeding
        // stops and the reason is read from the bus below.
        if (gst_app_src_push_buffer(GST_APP_SRC(source), buffer) != GST_FLOW_OK) break;
    }
    gst_app_src_end_of_stream(GST_APP_SRC(source));
    gst_object_unref(source);

    GstBus* bus = gst_element_get_bus(pipeline.get());
    // Waits without a time limit. End of stream reaches the bus after the sink has received it, so
    // the muxer has finished the file before the caller renames it.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool failed = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
    std::string reason;
    if (failed) {
        GError* failure = nullptr;
        gst_message_parse_error(message, &failure, nullptr);
        reason = failure->message;
        g_error_free(failure);
    }
    gst_message_unref(message);
    gst_object_unref(bus);
    // Thrown only after the message and bus are released. The caller then skips its rename, and
    // the next run starts again.
    if (failed) throw std::runtime_error("bench: encoding failed: " + reason);
}

} // namespace

ClipMaker::ClipMaker(std::filesystem::path folder) : folder_(std::move(folder)) {
    gst_init(nullptr, nullptr);
    std::filesystem::create_directories(folder_);
}

std::filesystem::path ClipMaker::Clip(const std::string& name, const ClipShape& shape) {
    auto path = folder_ / name;
    // The name alone is the cache key; a changed shape needs a new name or the old clip is
    // returned.
    if (std::filesystem::exists(path)) return path;
    const auto partial = folder_ / (name + ".partial");
    std::fprintf(stderr, "bench: making %s (%dx%d, %d s), once\n", name.c_str(), shape.width, shape.height,
                 shape.seconds);
    const Picture backdrop = Backdrop(shape.width, shape.height);
    // Copied for its size; Turned rewrites all three planes per frame, so grain and codes do not
    // pile up.
    Picture frame = backdrop;
    // Two-second groups of pictures with B-frames at a fixed rate, as cameras and sites deliver them.
    const std::string description =
        "appsrc name=source ! x264enc bitrate=" + std::to_string(shape.kilobitsPerSecond) +
        " pass=cbr speed-preset=superfast key-int-max=" + std::to_string(shape.framesPerSecond * 2) +
        " bframes=2 ! video/x-h264,profile=high ! h264parse ! mp4mux faststart=true ! filesink location=\"" +
        partial.string() + "\"";
    const size_t size = frame.bytes.size();
    Encode(description, shape.width, shape.height, shape.framesPerSecond, shape.framesPerSecond * shape.seconds,
           [&](int number, uint8_t* out) {
               // Four pixels per frame keeps the shift even for an even width. At width 3840 a
               // full turn takes 960 frames.
               Turned(backdrop, frame, (number * 4) % shape.width);
               Grain(frame, number);
               // Drawn after the grain so that the noise is not added on top of the code.
               FrameCode::Draw(frame.Luma(), frame.Blue(), frame.Red(), shape.width, shape.height, number);
               std::memcpy(out, frame.bytes.data(), size);
           });
    std::filesystem::rename(partial, path);
    return path;
}

std::filesystem::path ClipMaker::Photo(const std::string& name, int width, int height) {
    auto path = folder_ / name;
    if (std::filesystem::exists(path)) return path;
    const auto partial = folder_ / (name + ".partial");
    std::fprintf(stderr, "bench: making %s (%dx%d), once\n", name.c_str(), width, height);
    Picture picture = Backdrop(width, height);
    FrameCode::Draw(picture.Luma(), picture.Blue(), picture.Red(), width, height, 0);
    const std::string description =
        "appsrc name=source ! jpegenc quality=90 ! filesink location=\"" + partial.string() + "\"";
    // A single frame; the rate of 1 merely gives it a valid timestamp and duration.
    Encode(description, width, height, 1, 1,
           [&](int, uint8_t* out) { std::memcpy(out, picture.bytes.data(), picture.bytes.size()); });
    std::filesystem::rename(partial, path);
    return path;
}

std::filesystem::path ClipMaker::Feed(int items, const std::filesystem::path& photo) {
    auto path = folder_ / ("feed-" + std::to_string(items));
    // The JSON is written last, so its presence marks the whole folder as complete. The folder is
    // keyed by item count, not by photo.
    if (std::filesystem::exists(path / "feed_v1.5.json")) return path;
    std::fprintf(stderr, "bench: making a feed of %d items, once\n", items);
    std::filesystem::create_directories(path / "media");
    const auto picture = path / "media" / photo.filename();
    // An interrupted run may have left a copy, and copy_file fails if its target exists.
    std::filesystem::remove(picture);
    std::filesystem::copy_file(photo, picture);
    constexpr int Width = 640;
    constexpr int Height = 360;
    const Picture backdrop = Backdrop(Width * 4, Height * 2);
    Picture thumbnail{Width, Height, std::vector<uint8_t>(static_cast<size_t>(Width) * Height * 3 / 2)};
    // Each thumbnail another part of the backdrop, so that no two decode alike.
    const std::string description = "appsrc name=source ! jpegenc quality=85 ! multifilesink location=\"" +
                                    (path / "media" / "thumb_%03d.jpg").string() + "\"";
    Encode(description, Width, Height, 30, items, [&](int number, uint8_t* out) {
        // Steps the crop across the 2560x720 backdrop, wrapping before it would leave the edge:
        // item 51 gives 1938 % 1920 = 18. Offsets must be even so that the halved chroma offsets
        // match.
        const int left = (number * 38) % (backdrop.width - Width) & ~1;
        const int top = (number * 22) % (backdrop.height - Height) & ~1;
        for (int y = 0; y < Height; ++y)
            std::memcpy(thumbnail.Luma() + static_cast<std::ptrdiff_t>(y) * Width,
                        backdrop.Luma() + static_cast<std::ptrdiff_t>(top + y) * backdrop.width + left, Width);
        for (int y = 0; y < Height / 2; ++y) {
            const size_t from = (top / 2 + y) * (backdrop.width / 2) + left / 2;
            std::memcpy(thumbnail.Blue() + y * Width / 2, backdrop.Blue() + from, Width / 2);
            std::memcpy(thumbnail.Red() + y * Width / 2, backdrop.Red() + from, Width / 2);
        }
        Grain(thumbnail, number);
        std::memcpy(out, thumbnail.bytes.data(), thumbnail.bytes.size());
    });
    std::ofstream feed(path / "feed_v1.5.json.partial");
    feed << R"({"message":"OK","data":{"title":"Bench","items":[)";
    for (int item = 0; item < items; ++item) {
        char thumb[32];
        // Must follow the same pattern as the multifilesink location above, which also counts from
        // zero.
        std::snprintf(thumb, sizeof thumb, "thumb_%03d.jpg", item);
        // @HOST@ is written literally as a placeholder. The source's 7680x3840 is fixed text, not
        // measured, so the photo passed in has to be that size.
        feed << (item ? "," : "") << R"({"id":"item)" << item << R"(","title":"Sphere )" << item
             << R"(","description":"The benchmark sphere.","thumb":"@HOST@/media/)" << thumb
             << R"(","type":"image","duration":0,"format":{"projection":"360","stereo":"none"},"tags":["360"],)"
             << R"("sources":[{"url":"@HOST@/media/)" << photo.filename().string()
             << R"(","title":"photo","codec":"jpeg","width":7680,"height":3840}]})";
    }
    feed << "]}}\n";
    // Closing flushes the buffered text before the rename makes the feed count as finished.
    feed.close();
    std::filesystem::rename(path / "feed_v1.5.json.partial", path / "feed_v1.5.json");
    return path;
}

} // namespace Bench

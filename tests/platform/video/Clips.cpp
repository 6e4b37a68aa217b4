/*
 * Turns text descriptions into GStreamer pipelines and runs them to write small test clips. Launch
 * parses a description, and WaitForEnd blocks until the pipeline reports its end or an error,
 * stops it and throws on failure. The two makers feed an appsrc buffer by buffer, so they set the
 * pipeline playing themselves, push timestamped data, signal the end of the stream and then wait.
 * TimeOfTimedSound reverses the numbering that MakeTimedSound puts into its samples.
 */
#include "Clips.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace Clips {
namespace {

// The static runs the initialisation once, even when several threads call at the same time. A
// failure is remembered too, so later calls throw again without another try.
void Start() {
    static const bool started = gst_init_check(nullptr, nullptr, nullptr);
    if (!started) throw std::runtime_error("the media framework does not start");
}

// Takes a void pointer so that one deleter serves both elements and buses, which are all
// GstObjects.
struct Unref {
    void operator()(void* object) const { gst_object_unref(object); }
};
using ElementPointer = std::unique_ptr<GstElement, Unref>;

void WaitForEnd(GstElement* pipeline) {
    const std::unique_ptr<GstBus, Unref> bus(gst_element_get_bus(pipeline));
    // Gives up after 120 seconds, which returns null. Other messages on the bus are dropped while
    // waiting.
    GstMessage* message = gst_bus_timed_pop_filtered(bus.get(), 120 * GST_SECOND,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    std::string failure;
    if (!message) failure = "the clip took too long";
    if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        // The parsed error belongs to the caller, so its text is copied into the string before it
        // is freed.
        gst_message_parse_error(message, &error, nullptr);
        failure = error ? error->message : "unknown error";
        if (error) g_error_free(error);
    }
    if (message) gst_message_unref(message);
    // Stops the pipeline on success, error and timeout alike, and before the throw: an element
    // must be back in the NULL state before its last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    if (!failure.empty()) throw std::runtime_error("the clip did not encode: " + failure);
}

void RunToEnd(GstElement* pipeline) {
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    WaitForEnd(pipeline);
}

ElementPointer Launch(const std::string& description) {
    Start();
    GError* error = nullptr;
    ElementPointer pipeline(gst_parse_launch(description.c_str(), &error));
    const std::string why = error ? error->message : "";
    if (error) g_error_free(error);
    // The parser can return a pipeline and an error together, for a description it understood in
    // part. Such a pipeline counts as a failure, and the smart pointer releases it during the
    // throw.
    if (!pipeline || !why.empty()) throw std::runtime_error("no pipeline for the clip: " + why + ": " + description);
    return pipeline;
}

} // namespace

bool Have(std::initializer_list<const char*> elements) {
    Start();
    for (const char* name : elements) {
        // A factory that is found comes with a reference of its own, given back at once. An empty
        // list yields true.
        GstElementFactory* factory = gst_element_factory_find(name);
        if (!factory) return false;
        gst_object_unref(factory);
    }
    return true;
}

// The temporary pipeline lives to the end of the full expression, so the raw pointer stays valid
// for the whole run.
void Run(const std::string& description) { RunToEnd(Launch(description).get()); }

void MakeFrames(const std::filesystem::path& file, const FrameClip& clip, const Painter& painter) {
    const auto pipeline = Launch("appsrc name=frames format=time ! " + clip.encodeAndMux + " ! filesink location=\"" +
                                 file.string() + "\"");
    const ElementPointer source(gst_bin_get_by_name(GST_BIN(pipeline.get()), "frames"));
    GstVideoInfo info;
    // Fills the whole structure with defaults, so colour, frame rate and pixel aspect have to be
    // set after it.
    gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, static_cast<guint>(clip.width),
                              static_cast<guint>(clip.height));
    gst_video_colorimetry_from_string(&info.colorimetry, clip.colorimetry.c_str());
    info.fps_n = clip.framesPerSecond;
    info.fps_d = 1;
    // Splits "2/1" into 2 and 1; the text needs its slash.
    info.par_n = std::stoi(clip.pixelAspect.substr(0, clip.pixelAspect.find('/')));
    info.par_d = std::stoi(clip.pixelAspect.substr(clip.pixelAspect.find('/') + 1));
    GstCaps* caps = gst_video_info_to_caps(&info);
    g_object_set(source.get(), "caps", caps, nullptr);
    gst_caps_unref(caps);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    for (int index = 0; index < clip.frames; ++index) {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, info.size, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        for (int y = 0; y < clip.height; ++y) {
            for (int x = 0; x < clip.width; ++x) {
                const Yuv colour = painter(index, x, y);
                // Rows are addressed by stride, because they may be padded: a row 322 pixels wide
                // takes 324 bytes of luma.
                map.data[info.offset[0] + static_cast<size_t>(y * info.stride[0] + x)] = colour.y;
                // I420 keeps one chroma sample for a block of 2 x 2 pixels. The block takes the
                // colour of its top-left pixel, and the painter's u and v for the other three are
                // dropped.
                if (x % 2 || y % 2) continue;
                const size_t chroma = static_cast<size_t>((y / 2) * info.stride[1] + x / 2);
                map.data[info.offset[1] + chroma] = colour.u;
                map.data[info.offset[2] + chroma] = colour.v;
            }
        }
        gst_buffer_unmap(buffer, &map);
        // Computed from the index and not by adding durations, so rounding does not build up.
        // Frame 3 at ten a second starts at 0.3 s.
        GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(index, GST_SECOND, clip.framesPerSecond);
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(1, GST_SECOND, clip.framesPerSecond);
        // The push takes over the buffer, so it is not released here.
        gst_app_src_push_buffer(GST_APP_SRC(source.get()), buffer);
    }
    // Without this the muxer would never finish the file, and the wait would run into its time
    // limit.
    gst_app_src_end_of_stream(GST_APP_SRC(source.get()));
    WaitForEnd(pipeline.get());
}

void MakeTimedSound(const std::filesystem::path& file, const TimedSound& sound) {
    const auto pipeline = Launch("appsrc name=sound format=time ! " + sound.encodeAndMux + " ! filesink location=\"" +
                                 file.string() + "\"");
    const ElementPointer source(gst_bin_get_by_name(GST_BIN(pipeline.get()), "sound"));
    GstAudioInfo info;
    gst_audio_info_set_format(&info, GST_AUDIO_FORMAT_S16LE, sound.rate, 2, nullptr);
    GstCaps* caps = gst_audio_info_to_caps(&info);
    g_object_set(source.get(), "caps", caps, nullptr);
    gst_caps_unref(caps);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    // The fixed seed gives the same noise on each run.
    std::minstd_rand noise(5);
    // Blocks of a tenth of a second.
    const int block = sound.rate / 10;
    for (int first = 0; first < sound.seconds * sound.rate; first += block) {
        // Two channels of two bytes make four bytes a frame: at 16000 Hz a block has 1600 frames
        // and 6400 bytes.
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, static_cast<size_t>(block) * 4, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        auto* samples = reinterpret_cast<std::int16_t*>(map.data);
        for (int index = 0; index < block; ++index) {
            const int n = first + index;
            samples[2 * index] = static_cast<std::int16_t>(n % TimedSoundSpan);
            // The noise is a multiple of 32, so it leaves the low five bits alone, and the largest
            // sum, 31 + 32 * 1023, is 32767, which just fits. This holds for up to 32 spans, or
            // 524288 frames, about 32 seconds at 16000 Hz.
            samples[2 * index + 1] = static_cast<std::int16_t>(n / TimedSoundSpan + 32 * (noise() % 1024));
        }
        gst_buffer_unmap(buffer, &map);
        GST_BUFFER_PTS(buffer) =
            gst_util_uint64_scale(static_cast<guint64>(first), GST_SECOND, static_cast<guint64>(sound.rate));
        GST_BUFFER_DURATION(buffer) =
            gst_util_uint64_scale(static_cast<guint64>(block), GST_SECOND, static_cast<guint64>(sound.rate));
        gst_app_src_push_buffer(GST_APP_SRC(source.get()), buffer);
    }
    gst_app_src_end_of_stream(GST_APP_SRC(source.get()));
    WaitForEnd(pipeline.get());
}

double TimeOfTimedSound(const std::int16_t* samples, size_t frames, int rate) {
    bool silent = true;
    // A block of no frames counts as silence as well.
    for (size_t index = 0; index < 2 * frames && silent; ++index) silent = samples[index] == 0;
    if (silent) return -1;
    // Undoes the numbering. Frame 40000 was stored as 7232 and 2, which gives 2 * 16384 + 7232 =
    // 40000, or 2.5 s at 16000 Hz. The count also runs on across a span's end, from 16383 to
    // 16384.
    const auto code = [&](size_t frame) { return (samples[2 * frame + 1] & 31) * TimedSoundSpan + samples[2 * frame]; };
    for (size_t frame = 1; frame < frames; ++frame)
        if (code(frame) != code(frame - 1) + 1) return -2;
    return static_cast<double>(code(0)) / rate;
}

} // namespace Clips

/*
 * Encodes pictures and generated sound into an MP4 file through a GStreamer pipeline. Callers hand
 * over functions that make the pictures; one worker thread runs them in order, stamps the results
 * with their times, and pushes the sound that belongs to each frame beside it. The queue, the
 * ending flag and the failure text are shared under one lock, with one condition variable for both
 * directions. An error on the worker is kept as text and thrown to the caller by the next Enqueue
 * or by Finish, which must be called to learn whether the file was completed.
 */
#include "samples/MediaWriter.h"

#include "samples/Soundscape.h"

#include <fmt/format.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace Samples {
namespace {

// Bounds how far callers can run ahead of the encoder.
constexpr size_t QueuedFrames = 3;

// The parse call hands over copies of both texts, which have to be freed here. g_free accepts
// null, but g_error_free does not, hence the one check.
std::string TakeError(GstMessage* message) {
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    std::string text = error ? error->message : "unknown error";
    if (debug) text += std::string(" (") + debug + ")";
    if (error) g_error_free(error);
    g_free(debug);
    return text;
}

} // namespace

// Owns the pipeline and a reference to each source looked up by name; a source stays null if the
// file lacks that stream.
struct MediaWriter::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* video = nullptr;
    GstElement* audio = nullptr;

    ~Pipeline() {
        if (video) gst_object_unref(video);
        if (audio) gst_object_unref(audio);
        if (pipeline) {
            // GStreamer requires an element to be in the NULL state before its last reference
            // goes, which also stops its streaming threads.
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
    }

    // The first error the pipeline reported, or nothing; waits for the end of the stream when `untilEnd`.
    std::string Failure(bool untilEnd) const {
        GstBus* bus = gst_element_get_bus(pipeline);
        const auto types = static_cast<GstMessageType>(GST_MESSAGE_ERROR | (untilEnd ? GST_MESSAGE_EOS : 0));
        // While frames are being pushed this only looks and returns at once; at the end it waits
        // up to 300 seconds for an error or the end of the stream. Messages of other kinds are
        // dropped on the way, so they do not pile up on the bus.
        GstMessage* message =
            untilEnd ? gst_bus_timed_pop_filtered(bus, 300 * GST_SECOND, types) : gst_bus_pop_filtered(bus, types);
        gst_object_unref(bus);
        std::string failure;
        if (!message && untilEnd) failure = "the encoder did not finish";
        if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) failure = TakeError(message);
        if (message) gst_message_unref(message);
        return failure;
    }
};

MediaWriter::MediaWriter(std::filesystem::path file, std::optional<VideoFormat> video, Sound sound, double seconds)
    : _file(std::move(file)), _video(video), _sound(sound), _seconds(seconds), _pipeline(std::make_unique<Pipeline>()) {
    if (!gst_init_check(nullptr, nullptr, nullptr)) throw std::runtime_error("the media framework does not start");
    std::string description;
    // An I420 frame takes width * height * 1.5 bytes, so the limit is two frames: 6220800 bytes at
    // 1920 by 1080. With block=true a push waits beyond that. A key frame comes at least once a
    // second, which keeps seeking quick.
    if (video)
        description += fmt::format(
            "appsrc name=video format=time block=true max-bytes={} "
            "caps=video/x-raw,format=I420,width={},height={},framerate={}/1,pixel-aspect-ratio=1/1,colorimetry=bt709 "
            "! x264enc speed-preset=veryfast bitrate={} key-int-max={} ! video/x-h264,profile=high ! h264parse "
            "! mux. ",
            static_cast<size_t>(video->width) * video->height * 3, video->width, video->height, video->framesPerSecond,
            video->kilobitsPerSecond, video->framesPerSecond);
    if (sound == Sound::Soundscape)
        // The sound is small: it queues without bound, so that the muxer never waits on it while the
        // video encoder holds back frames to look ahead.
        description += fmt::format("appsrc name=audio format=time max-bytes=0 "
                                   "caps=audio/x-raw,format=S16LE,layout=interleaved,rate={},channels={} "
                                   "! audioconvert ! avenc_aac bitrate=128000 ! aacparse ! mux. ",
                                   Soundscape::SampleRate, Soundscape::Channels);
    // Both branches link to the element named mux. With faststart the index is placed before the
    // media data, so a player can begin before it has the whole file.
    description += fmt::format("mp4mux name=mux faststart=true ! filesink location=\"{}\"", _file.string());
    GError* error = nullptr;
    _pipeline->pipeline = gst_parse_launch(description.c_str(), &error);
    const std::string why = error ? error->message : "";
    if (error) g_error_free(error);
    // The parser can return a partly built pipeline together with an error, so both are checked.
    // The worker has not started yet, and the Pipeline member cleans up after the throw.
    if (!_pipeline->pipeline || !why.empty()) throw std::runtime_error("no encoder for " + _file.string() + ": " + why);
    _pipeline->video = gst_bin_get_by_name(GST_BIN(_pipeline->pipeline), "video");
    _pipeline->audio = gst_bin_get_by_name(GST_BIN(_pipeline->pipeline), "audio");
    gst_element_set_state(_pipeline->pipeline, GST_STATE_PLAYING);
    // Started last, since Run uses the pipeline and its sources at once.
    _thread = std::thread([this] { Run(); });
}

// After Finish there is nothing left to join. Without it, the worker still encodes what is queued
// and closes the file, but a failure goes unreported.
MediaWriter::~MediaWriter() {
    if (_thread.joinable()) {
        {
            std::lock_guard guard(_lock);
            _ending = true;
        }
        _changed.notify_all();
        _thread.join();
    }
}

// Waits while the queue is full; a failure ends the wait too, or the caller would hang on a worker
// that has stopped. The function runs later on the worker's thread, so what it refers to must live
// until then. Not to be called after Finish, when nobody empties the queue.
void MediaWriter::Enqueue(std::function<Picture()> frame) {
    std::unique_lock guard(_lock);
    _changed.wait(guard, [this] { return _frames.size() < QueuedFrames || !_failure.empty(); });
    if (!_failure.empty()) throw std::runtime_error(fmt::format("{}: {}", _file.string(), _failure));
    _frames.push_back(std::move(frame));
    _changed.notify_all();
}

void MediaWriter::Finish() {
    {
        std::lock_guard guard(_lock);
        _ending = true;
    }
    _changed.notify_all();
    // May be called only once, as joining a second time throws. After the join no other thread
    // touches the failure text, so it is read without the lock.
    _thread.join();
    if (!_failure.empty()) throw std::runtime_error(fmt::format("{}: {}", _file.string(), _failure));
}

void MediaWriter::Run() {
    std::int64_t frame = 0;
    std::int64_t soundDone = 0;
    // Dropping the queued frames and waking everyone releases a caller blocked in Enqueue, which
    // then throws this text.
    const auto fail = [this](std::string failure) {
        std::lock_guard guard(_lock);
        _failure = std::move(failure);
        _frames.clear();
        _changed.notify_all();
    };
    // An exception leaving a thread's function would end the program, so errors are turned into
    // text here.
    try {
        for (;;) {
            std::function<Picture()> next;
            {
                std::unique_lock guard(_lock);
                _changed.wait(guard, [this] { return !_frames.empty() || _ending; });
                // Checked on the queue and not on the flag, so frames queued before the end are
                // still encoded.
                if (_frames.empty()) break;
                next = std::move(_frames.front());
                _frames.pop_front();
            }
            _changed.notify_all();
            if (!_video) throw std::runtime_error("a frame for a file without video");
            // Made outside the lock, so that callers can queue more frames during the slow part.
            const Picture picture = next();
            if (picture.Width() != _video->width || picture.Height() != _video->height)
                throw std::runtime_error("a frame of the wrong size");
            GstBuffer* buffer = gst_buffer_new_allocate(nullptr, picture.I420Size(), nullptr);
            GstMapInfo map;
            gst_buffer_map(buffer, &map, GST_MAP_WRITE);
            picture.WriteI420({map.data, map.size});
            gst_buffer_unmap(buffer, &map);
            const auto rate = static_cast<std::uint64_t>(_video->framesPerSecond);
            // Each time is computed from the frame's number, not by adding durations: at 30 frames
            // a second a duration rounds down to 33333333 ns, and 30 of them would fall 10 ns
            // short of a second.
            GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(static_cast<std::uint64_t>(frame), GST_SECOND, rate);
            GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(1, GST_SECOND, rate);
            // The push takes over the buffer, so it is not released here.
            gst_app_src_push_buffer(GST_APP_SRC(_pipeline->video), buffer);
            ++frame;
            // The sound up to the end of this frame, so that the muxer always has both streams to hand.
            const std::int64_t soundEnd = frame * Soundscape::SampleRate / _video->framesPerSecond;
            PushSound(soundDone, static_cast<int>(soundEnd - soundDone));
            soundDone = soundEnd;
            if (auto failure = _pipeline->Failure(false); !failure.empty()) throw std::runtime_error(failure);
        }
        // Without video there are no frames to pace the sound, so the length given to the
        // constructor decides, in steps of a tenth of a second with a shorter last one. With video
        // that length is not used.
        if (!_video) {
            const auto total = static_cast<std::int64_t>(_seconds * Soundscape::SampleRate);
            for (; soundDone < total; soundDone += Soundscape::SampleRate / 10)
                PushSound(soundDone,
                          static_cast<int>(std::min<std::int64_t>(Soundscape::SampleRate / 10, total - soundDone)));
        }
        // Every source has to be ended before the wait below, because the muxer completes the file
        // only when all its streams are over.
        if (_pipeline->video) gst_app_src_end_of_stream(GST_APP_SRC(_pipeline->video));
        if (_pipeline->audio) gst_app_src_end_of_stream(GST_APP_SRC(_pipeline->audio));
        if (auto failure = _pipeline->Failure(true); !failure.empty()) throw std::runtime_error(failure);
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// Does nothing for a file without sound, which lets Run call it after every frame. Times come from
// the position in the whole sound, as with the frames.
void MediaWriter::PushSound(std::int64_t first, int count) {
    if (!_pipeline->audio || count <= 0) return;
    const auto samples = Soundscape::Samples(first, count);
    const size_t bytes = samples.size() * sizeof(std::int16_t);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
    // Copies the samples, so the vector may go when this returns.
    gst_buffer_fill(buffer, 0, samples.data(), bytes);
    GST_BUFFER_PTS(buffer) =
        gst_util_uint64_scale(static_cast<std::uint64_t>(first), GST_SECOND, Soundscape::SampleRate);
    GST_BUFFER_DURATION(buffer) =
        gst_util_uint64_scale(static_cast<std::uint64_t>(count), GST_SECOND, Soundscape::SampleRate);
    gst_app_src_push_buffer(GST_APP_SRC(_pipeline->audio), buffer);
}

} // namespace Samples

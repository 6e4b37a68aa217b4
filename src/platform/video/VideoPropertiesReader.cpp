#include "platform/video/VideoPropertiesReader.h"
#include "platform/base/CHandle.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/base/WorkerThread.h"
#include "platform/video/MediaFramework.h"
#include "platform/video/VideoPropertiesError.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Platform {
namespace {

// The process's worker, started on first use and stopped at exit.
WorkerThread& Worker() {
    static WorkerThread worker("VideoPropertiesReader");
    return worker;
}

template <class T> using ObjectPointer = CHandle<T, g_object_unref>;
using ErrorPointer = CHandle<GError, g_error_free>;
using TextPointer = CHandle<gchar, g_free>;
using StreamListPointer = CHandle<GList, gst_discoverer_stream_info_list_free>;

void InitialiseFramework() {
    if (const std::string& failure = MediaFramework::Start(); !failure.empty())
        throw VideoPropertiesError("the media framework did not start: " + failure);
}

using CapsPointer = CHandle<GstCaps, gst_caps_unref>;
using EventPointer = CHandle<GstEvent, gst_event_unref>;

float RotationOf(const GstTagList* tags) {
    if (!tags) return 0;
    gchar* rawOrientation = nullptr;
    if (!gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &rawOrientation)) return 0;
    const TextPointer orientation(rawOrientation);
    return VideoPropertiesReader::RotationFromOrientationTag(orientation.get());
}

// Longest wait for the parse-only read, which takes some hundredths of a second for a file that suits it. A
// file that gives it no answer in that time (the framework does not always tell the end of a broken one) is
// read again with the decoders.
constexpr int ParseLimitSeconds = 2;

bool IsPicture(const GstCaps* caps) {
    const GstStructure* structure = caps && !gst_caps_is_empty(caps) ? gst_caps_get_structure(caps, 0) : nullptr;
    if (!structure) return false;
    const std::string_view name = gst_structure_get_name(structure);
    return (name.starts_with("video/") || name.starts_with("image/")) && name != "video/x-dvd-subpicture";
}

// What the parse-only read learns, shared between the reading thread and the framework's streaming threads.
class ParsedStreams {
public:
    // Streaming thread: a stream came out of the parsers. The first one with a picture is the one read.
    void OnPad(GstPad* pad) {
        std::lock_guard guard(_lock);
        if (_picture || _finished) return;
        const CapsPointer caps(gst_pad_get_current_caps(pad));
        const CapsPointer allowed(caps ? nullptr : gst_pad_query_caps(pad, nullptr));
        if (IsPicture(caps ? caps.get() : allowed.get())) _picture.reset(GST_PAD(gst_object_ref(pad)));
    }

    // Streaming thread: a buffer is about to leave `pad`. By the first one the stream's caps and tags are set.
    void OnBuffer(GstPad* pad) {
        std::lock_guard guard(_lock);
        if (_finished || pad != _picture.get()) return;
        Finish(Collect(pad));
    }

    // Any thread: the file holds nothing more to look at, or the framework failed on it.
    void OnEnd() {
        std::lock_guard guard(_lock);
        if (!_finished) Finish(std::nullopt);
    }
    void OnAllPads() {
        std::lock_guard guard(_lock);
        if (!_picture && !_finished) Finish(std::nullopt);
    }

    // The reading thread: waits for the answer, nothing when the time ran out.
    std::optional<VideoProperties> Wait(std::chrono::seconds limit) {
        std::unique_lock guard(_lock);
        _changed.wait_for(guard, limit, [this] { return _finished; });
        _finished = true; // a late answer is ignored
        return _properties;
    }

private:
    static std::optional<VideoProperties> Collect(GstPad* pad) {
        const CapsPointer caps(gst_pad_get_current_caps(pad));
        const GstStructure* structure =
            caps && !gst_caps_is_empty(caps.get()) ? gst_caps_get_structure(caps.get(), 0) : nullptr;
        VideoProperties properties;
        if (!structure || !gst_structure_get_int(structure, "width", &properties.width) ||
            !gst_structure_get_int(structure, "height", &properties.height))
            return std::nullopt;
        for (guint index = 0;; ++index) {
            const EventPointer event(gst_pad_get_sticky_event(pad, GST_EVENT_TAG, index));
            if (!event) break;
            GstTagList* tags = nullptr;
            gst_event_parse_tag(event.get(), &tags);
            if (gst_tag_list_get_scope(tags) != GST_TAG_SCOPE_STREAM) continue;
            properties.rotationDegrees = RotationOf(tags);
        }
        gint64 duration = -1;
        if (gst_pad_query_duration(pad, GST_FORMAT_TIME, &duration)) {
            if (duration > 0) properties.durationSeconds = static_cast<double>(duration) / GST_SECOND;
        }
        return properties;
    }

    void Finish(std::optional<VideoProperties> properties) {
        _properties = properties;
        _finished = true;
        _changed.notify_all();
    }

    std::mutex _lock;
    std::condition_variable _changed;
    bool _finished = false;
    ObjectPointer<GstPad> _picture;
    std::optional<VideoProperties> _properties;
};

// The properties as the container and the stream's parser state them, with no decoder: the file is split into
// its streams and the first buffer of the picture's stream ends the read, where a decoder would first have to
// start and decode a whole frame (half a second for a 4K one). Nothing when that gives no size, as for a
// format whose container and parser leave it to the decoder.
std::optional<VideoProperties> ReadParsed(const char* uri) {
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, uri, nullptr, nullptr);
    GstElement* parser = gst_element_factory_make("parsebin", nullptr);
    if (!source || !parser) {
        if (source) gst_object_unref(gst_object_ref_sink(source));
        if (parser) gst_object_unref(gst_object_ref_sink(parser));
        return std::nullopt;
    }
    const ObjectPointer<GstElement> pipeline(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    gst_bin_add_many(GST_BIN(pipeline.get()), source, parser, nullptr);
    if (!gst_element_link(source, parser)) return std::nullopt;

    ParsedStreams streams;
    // Every buffer is dropped as it leaves the parsers: nothing is decoded, and no stream waits for another.
    g_signal_connect(parser, "pad-added", G_CALLBACK(+[](GstElement*, GstPad* pad, gpointer data) {
                         auto* read = static_cast<ParsedStreams*>(data);
                         read->OnPad(pad);
                         gst_pad_add_probe(
                             pad,
                             static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                                                          GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                             [](GstPad* probed, GstPadProbeInfo* info, gpointer data) {
                                 auto* read = static_cast<ParsedStreams*>(data);
                                 if (!(GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)) {
                                     read->OnBuffer(probed);
                                     return GST_PAD_PROBE_DROP;
                                 }
                                 // Nothing is linked to take the end of a stream, so it is told here.
                                 if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) read->OnEnd();
                                 return GST_PAD_PROBE_OK;
                             },
                             read, nullptr);
                     }),
                     &streams);
    g_signal_connect(parser, "no-more-pads",
                     G_CALLBACK(+[](GstElement*, gpointer data) { static_cast<ParsedStreams*>(data)->OnAllPads(); }),
                     &streams);
    const ObjectPointer<GstBus> bus(gst_element_get_bus(pipeline.get()));
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* message, gpointer data) {
            const auto type = GST_MESSAGE_TYPE(message);
            if (type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS) static_cast<ParsedStreams*>(data)->OnEnd();
            gst_message_unref(message);
            return GST_BUS_DROP;
        },
        &streams, nullptr);

    std::optional<VideoProperties> properties;
    if (gst_element_set_state(pipeline.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE)
        properties = streams.Wait(std::chrono::seconds(ParseLimitSeconds));
    // Joins the streaming threads, so none touches `streams` once it is gone.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
    if (properties && (properties->width <= 0 || properties->height <= 0)) return std::nullopt;
    return properties;
}

// The properties as the framework's discoverer finds them, decoding the first frame of each stream: slower, but
// it also knows the size of a stream that only its decoder can tell.
VideoProperties ReadDecoded(const std::filesystem::path& file, const char* uri) {
    GError* rawError = nullptr;
    const ObjectPointer<GstDiscoverer> discoverer(
        gst_discoverer_new(VideoPropertiesReader::TimeoutSeconds * GST_SECOND, &rawError));
    if (!discoverer) {
        const ErrorPointer error(rawError);
        throw VideoPropertiesError(std::string("no discoverer: ") + (error ? error->message : "unknown reason"));
    }
    const ObjectPointer<GstDiscovererInfo> info(gst_discoverer_discover_uri(discoverer.get(), uri, &rawError));
    const ErrorPointer error(rawError);
    // A file with a plug-in missing for some stream still tells the size of its video, so only a file with no
    // video stream at all is refused.
    const StreamListPointer streams(info ? gst_discoverer_info_get_video_streams(info.get()) : nullptr);
    if (!streams) {
        throw VideoPropertiesError(file.string() + " has no readable video stream" +
                                   (error ? std::string(": ") + error->message : std::string()));
    }
    auto* video = GST_DISCOVERER_VIDEO_INFO(streams->data);
    VideoProperties properties;
    properties.width = static_cast<int>(gst_discoverer_video_info_get_width(video));
    properties.height = static_cast<int>(gst_discoverer_video_info_get_height(video));
    properties.rotationDegrees = RotationOf(gst_discoverer_stream_info_get_tags(GST_DISCOVERER_STREAM_INFO(video)));
    const GstClockTime duration = gst_discoverer_info_get_duration(info.get());
    if (GST_CLOCK_TIME_IS_VALID(duration)) properties.durationSeconds = static_cast<double>(duration) / GST_SECOND;
    return properties;
}

} // namespace

float VideoPropertiesReader::RotationFromOrientationTag(std::string_view tag) {
    for (const std::string_view prefix : {"rotate-", "flip-rotate-"}) {
        if (!tag.starts_with(prefix)) continue;
        const std::string_view digits = tag.substr(prefix.size());
        int degrees = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), degrees);
        if (error != std::errc() || end != digits.data() + digits.size()) return 0;
        return static_cast<float>(((degrees % 360) + 360) % 360);
    }
    return 0;
}

VideoProperties VideoPropertiesReader::ReadNow(const std::filesystem::path& file) {
    std::error_code existence;
    if (!std::filesystem::is_regular_file(file, existence)) throw VideoPropertiesError("no file at " + file.string());
    InitialiseFramework();

    GError* rawError = nullptr;
    const TextPointer uri(gst_filename_to_uri(file.c_str(), &rawError));
    if (!uri) {
        const ErrorPointer error(rawError);
        throw VideoPropertiesError("no address for " + file.string());
    }
    if (auto parsed = ReadParsed(uri.get())) return *parsed;
    return ReadDecoded(file, uri.get());
}

namespace {

// An answer of a read: the properties, or else the error.
struct Answer {
    std::filesystem::path file;
    std::optional<VideoProperties> properties;
    std::exception_ptr error;
};

Answer AnswerOf(const std::filesystem::path& file) {
    Answer answer{.file = file};
    try {
        answer.properties = VideoPropertiesReader::ReadNow(file);
    } catch (...) {
        answer.error = std::current_exception();
    }
    return answer;
}

// The answer of the last read ahead, until a Read takes it.
std::mutex readAheadLock;
std::optional<Answer> readAhead; // guarded by readAheadLock

std::optional<Answer> TakeReadAhead(const std::filesystem::path& file) {
    std::lock_guard guard(readAheadLock);
    if (!readAhead || readAhead->file != file) return std::nullopt;
    return std::exchange(readAhead, std::nullopt);
}

void Settle(const Promise<VideoProperties>& promise, const Answer& answer) {
    if (answer.properties)
        promise.Complete(*answer.properties);
    else
        promise.Fail(answer.error);
}

} // namespace

Future<VideoProperties> VideoPropertiesReader::Read(std::filesystem::path file) {
    Promise<VideoProperties> promise;
    if (const auto answer = TakeReadAhead(file)) {
        Settle(promise, *answer);
        return promise.GetFuture();
    }
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    promise.OnCancel([abandoned] { abandoned->store(true); });
    Worker().Post([promise, abandoned, file = std::move(file)] {
        if (abandoned->load()) return;
        // A read ahead of the file that was under way when this one was asked for ends before this job.
        std::optional<Answer> answer = TakeReadAhead(file);
        if (!answer) answer = AnswerOf(file);
        MainThreadQueue::Instance().Post([promise, answer = std::move(*answer)] { Settle(promise, answer); });
    });
    return promise.GetFuture();
}

void VideoPropertiesReader::ReadAhead(std::filesystem::path file) {
    Worker().Post([file = std::move(file)] {
        Answer answer = AnswerOf(file);
        std::lock_guard guard(readAheadLock);
        readAhead = std::move(answer);
    });
}

} // namespace Platform

#include "platform/video/VideoSession.h"

#include "platform/base/CHandle.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerPool.h"
#include "platform/video/DecoderThread.h"
#include "platform/video/MediaFramework.h"
#include "platform/video/VideoPropertiesReader.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/tag/tag.h>
#include <gst/video/video.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <string_view>
#include <thread>

namespace Platform {
namespace {

// The framework's playback flags, which its headers do not export.
constexpr unsigned PlayPicture = 0x1, PlaySound = 0x2, SoftVolume = 0x10, KeepDownload = 0x80, BufferDemuxed = 0x100,
                   Deinterlace = 0x200;
// The decoded formats taken as they come; the framework converts any other into one of them.
constexpr const char* FrameCaps = "video/x-raw, format=(string){ I420, NV12, I420_10LE }";
// What a sound tap is given: the samples as they come, at their own rate, in 16 bits.
constexpr const char* SoundCaps = "audio/x-raw, format=(string)S16LE, layout=(string)interleaved";
// Whether a picture's download is kept on disk, for seeks without new requests. Off: the framework then holds
// back its first frame until the whole file is there. A separate sound track's always is (see Build).
constexpr bool KeepDownloads = false;
// What is kept of a download on disk, so that seeks within it need no new request.
constexpr guint64 DownloadKeptBytes = 256ull << 20;
// A remote picture that plays and gets no frame for this long, in seconds, has stalled; it plays on once
// about this much more of it, in seconds of the medium, has arrived.
constexpr double StarvedSeconds = 0.75;
constexpr double ResumeSeconds = 1.0;
// How long a medium that is all there, in seconds, may take to open. The framework can lose the error of a
// broken file that it meets while it is still trying decoders for it, and would then wait for ever.
constexpr double OpeningLimitSeconds = 8;
// How long the pipeline must have settled before the changes of state still counted are given up as ended
// without a message of their own; far longer than a message already posted takes to reach the decoder thread.
constexpr double SettledSeconds = 0.1;
// Decoder threads: one for each this many pixels of the picture, as a bigger picture needs more to keep up.
constexpr double PixelsPerDecoderThread = 2.1e6;

template <class T> using ObjectPointer = CHandle<T, gst_object_unref>;
using ErrorPointer = CHandle<GError, g_error_free>;
using TextPointer = CHandle<gchar, g_free>;
using TagsPointer = CHandle<GstTagList, gst_tag_list_unref>;
using SamplePointer = CHandle<GstSample, gst_sample_unref>;
using CapsPointer = CHandle<GstCaps, gst_caps_unref>;
using PadPointer = ObjectPointer<GstPad>;

// Frame numbers count across sessions, so that a binding that saw the last frame of one medium takes the
// first of the next.
std::atomic<unsigned long> LastFrameSerial = 0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ToSeconds(gint64 nanoseconds) { return static_cast<double>(nanoseconds) / GST_SECOND; }

// Teardown waits for the streaming threads to stop, which must not hold up the decoder thread's other work. Each
// pipeline stops on a thread of its own, so that one that hangs in stopping keeps only what it holds itself.
WorkerPool& Teardowns() {
    static WorkerPool pool("VideoTeardown", std::chrono::seconds(5));
    return pool;
}

} // namespace

bool VideoSession::TeardownsEnd(std::chrono::milliseconds limit) { return Teardowns().WaitUntilIdle(limit); }

namespace {

// Errors of reading and of finding the container are load failures; those of the codec are decode failures.
VideoError Classify(const GError& error) {
    if (error.domain == GST_STREAM_ERROR) {
        switch (error.code) {
        case GST_STREAM_ERROR_CODEC_NOT_FOUND:
        case GST_STREAM_ERROR_DECODE:
        case GST_STREAM_ERROR_FORMAT:
        case GST_STREAM_ERROR_NOT_IMPLEMENTED: return VideoError::DecodeFailed;
        default: return VideoError::LoadFailed;
        }
    }
    if (error.domain == GST_CORE_ERROR &&
        (error.code == GST_CORE_ERROR_MISSING_PLUGIN || error.code == GST_CORE_ERROR_NEGOTIATION))
        return VideoError::DecodeFailed;
    return VideoError::LoadFailed;
}

bool IsMadeBy(GstElement* element, std::string_view factoryName) {
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && factoryName == gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
}

bool HasProtocol(GstElement* element, std::string_view wanted) {
    const gchar* const* protocols = gst_uri_handler_get_protocols(GST_URI_HANDLER(element));
    for (; protocols && *protocols; ++protocols)
        if (wanted == *protocols) return true;
    return false;
}

void SetIntegerIfPresent(GstElement* element, const char* name, int value) {
    GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(element), name);
    if (!property) return;
    if (G_PARAM_SPEC_VALUE_TYPE(property) == G_TYPE_INT) g_object_set(element, name, value, nullptr);
    if (G_PARAM_SPEC_VALUE_TYPE(property) == G_TYPE_UINT)
        g_object_set(element, name, static_cast<guint>(value), nullptr);
}

// Sets a video decoder's thread count from the size of the stream it is about to decode.
GstPadProbeReturn SizeDecoderThreads(GstPad* pad, GstPadProbeInfo* info, gpointer) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure* structure = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    int width = 0, height = 0;
    if (!structure || !gst_structure_get_int(structure, "width", &width) ||
        !gst_structure_get_int(structure, "height", &height))
        return GST_PAD_PROBE_OK;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads =
        std::clamp(static_cast<int>(std::ceil(double(width) * height / PixelsPerDecoderThread)), 1, cores);
    ObjectPointer<GstElement> decoder(gst_pad_get_parent_element(pad));
    if (!decoder) return GST_PAD_PROBE_OK;
    SetIntegerIfPresent(decoder.get(), "max-threads", threads);
    SetIntegerIfPresent(decoder.get(), "threads", threads);
    return GST_PAD_PROBE_OK;
}

std::optional<ChromaLayout> LayoutOf(GstVideoFormat format, int& sampleBytes) {
    switch (format) {
    case GST_VIDEO_FORMAT_I420: sampleBytes = 1; return ChromaLayout::Planar;
    case GST_VIDEO_FORMAT_NV12: sampleBytes = 1; return ChromaLayout::Interleaved;
    case GST_VIDEO_FORMAT_I420_10LE: sampleBytes = 2; return ChromaLayout::Planar;
    default: return std::nullopt;
    }
}

VideoStereoPacking PackingOf(GstVideoMultiviewMode mode) {
    switch (mode) {
    case GST_VIDEO_MULTIVIEW_MODE_TOP_BOTTOM: return VideoStereoPacking::TopBottom;
    case GST_VIDEO_MULTIVIEW_MODE_SIDE_BY_SIDE:
    case GST_VIDEO_MULTIVIEW_MODE_SIDE_BY_SIDE_QUINCUNX: return VideoStereoPacking::LeftRight;
    default: return VideoStereoPacking::Monoscopic;
    }
}

YuvColour ColourOf(const GstVideoInfo& info) {
    YuvColour colour;
    double red = 0, blue = 0;
    GstVideoColorMatrix matrix = info.colorimetry.matrix;
    // A stream that names no matrix follows the custom of its size: BT.601 below HD, BT.709 from it on.
    if (matrix == GST_VIDEO_COLOR_MATRIX_UNKNOWN || matrix == GST_VIDEO_COLOR_MATRIX_RGB)
        matrix = GST_VIDEO_INFO_HEIGHT(&info) < 720 ? GST_VIDEO_COLOR_MATRIX_BT601 : GST_VIDEO_COLOR_MATRIX_BT709;
    if (gst_video_color_matrix_get_Kr_Kb(matrix, &red, &blue)) {
        colour.redWeight = static_cast<float>(red);
        colour.blueWeight = static_cast<float>(blue);
    }
    colour.range = info.colorimetry.range == GST_VIDEO_COLOR_RANGE_0_255 ? YuvRange::Full : YuvRange::Limited;
    colour.bits = static_cast<int>(GST_VIDEO_FORMAT_INFO_DEPTH(info.finfo, 0));
    return colour;
}

} // namespace

// The framework's side of a session. Three kinds of thread meet here: the decoder thread, which alone
// touches the pipeline handle and the fields marked so; the framework's streaming threads, which hand over
// frames and messages; and a teardown thread, which receives the pipeline at Close.
class VideoSession::Pipeline {
public:
    explicit Pipeline(VideoSession& session) : _session(session) {}

    // Decoder thread.
    void Build();
    void Post(void (Pipeline::*step)()) {
        DecoderThread::Instance().Post([weak = _session.weak_from_this(), step] {
            if (auto session = weak.lock()) (session->_pipeline.get()->*step)();
        });
    }
    void OnReady();
    void OnAsyncDone();
    void OnEnd();
    void OnBuffering(int percent);
    void OnStateChanged(GstState state);
    void RefreshTracks();
    void ApplyState();
    void RequestSeek(double seconds, SeekAccuracy accuracy, bool runOn, double requestedAt);
    void IssueSeek();
    void RefreshPosition();
    void SetPlaying(bool playing) {
        _wantPlaying = playing;
        if (playing) _finished = false;
        ApplyState();
    }
    void SetProperty(const char* name, double value);
    void SetAudioTrack(int index);
    void Release();
    // False once released, when it wants no more ticks.
    bool Tick() {
        if (_released) return false;
        // A pipeline that does not play stays where it is; every change of that (a state, a seek's landing, the
        // end) refreshes the position itself, so a paused medium costs no queries.
        if (_pipelinePlaying) RefreshPosition();
        CheckSilence();
        CheckOpening();
        CheckSettled();
        WatchStarvation();
        return true;
    }
    // No change of state is under way in the pipeline itself.
    bool Settled() const;
    // Gives up the changes of state still counted once the pipeline has settled for a while without their
    // messages, and issues the seek that waited for them.
    void CheckSettled();
    // Fails a remote medium that waits for bytes and got none for the limit.
    void CheckSilence();
    // Fails a medium that was read through, or a local one, and still has not opened after the limit.
    void CheckOpening();
    // Tells a stall of a remote picture whose frames stopped coming while it plays, and holds it until a
    // little more of it has arrived.
    void WatchStarvation();
    void SetStalled(bool stalled);

    // Any thread: the first failure is reported, later ones are dropped.
    void Fail(VideoError error, const std::string& why);

    GstElement* MakeSoundOutput();
    GstElement* MakeSoundTap();

    // Streaming threads.
    GstFlowReturn OnSample(GstSample* sample);
    void OnSound(GstAppSink* sink, GstSample* sample);
    void OnTags(GstTagList* tags);
    void OnElementAdded(GstBin* bin, GstElement* element);
    // The streaming thread of a remote medium's source, around the plugging of the rest of the pipeline that
    // follows its type finding.
    void OnTypeFound(GstElement* typefind);
    void OnTypeFoundHandled();
    // Teardown thread: from now on no type found is handled, and the one under way has been.
    void EndTypeFinding();
    GstBusSyncReply OnMessage(GstMessage* message);

private:
    VideoSession& _session;
    std::atomic<bool> _failed = false;

    // Decoder thread only.
    ObjectPointer<GstElement> _playbin;
    bool _released = false;
    bool _ready = false;
    bool _finished = false;
    bool _stalled = false;
    bool _wantPlaying = false;
    bool _pipelinePlaying = false;
    GstState _appliedState = GST_STATE_VOID_PENDING;
    struct SeekRequest {
        double seconds;
        SeekAccuracy accuracy;
        bool runOn;
        double requestedAt;
    };
    std::optional<SeekRequest> _pendingSeek;
    bool _seekInFlight = false;
    int _unfinishedChanges = 0; // changes of state that went on asynchronously and have not completed yet
    double _settledSince = 0;   // when the pipeline was first seen settled while some were, in steady seconds

    // When the source last handed on a byte, in steady seconds, and whether it has sent all.
    std::atomic<double> _lastByteAt = SteadySeconds();
    std::atomic<bool> _sourceDone = false;
    double _waitingToOpenSince = SteadySeconds(); // decoder thread only
    std::atomic<unsigned long> _bytesRead = 0;    // by the source, all told
    std::atomic<unsigned long> _framesArrived = 0;
    // Decoder thread only: what the starvation watch last saw.
    unsigned long _framesSeen = 0;
    double _framesLastArrivedAt = 0;
    unsigned long _bytesAtStall = 0;
    double _bytesPerMediaSecond = 0;

    // Whether a type found is being handled, and whether the teardown has begun; guarded by _typeFindingLock.
    std::mutex _typeFindingLock;
    std::condition_variable _typeFoundHandled;
    bool _handlingTypeFound = false;
    bool _tearingDown = false;

    // Streaming threads; guarded by _streamLock.
    std::mutex _streamLock;
    int _rotationDegrees = 0;
    CapsPointer _caps;
    GstVideoInfo _info{};
    std::optional<VideoFrameFormat> _format;
};

void VideoSession::Pipeline::Fail(VideoError error, const std::string& why) {
    if (_failed.exchange(true)) return;
    Log::Warning("[VideoDecoder] {} failed: {}", _session._settings.source.forLog, why);
    _session.Report(SessionReport::Failed, error);
}

void VideoSession::Pipeline::Build() {
    {
        std::lock_guard guard(_session._lock);
        if (_session._closed) return; // closed before it began
    }
    if (const std::string& failure = MediaFramework::Start(); !failure.empty()) {
        Fail(VideoError::LoadFailed, "the media framework did not start: " + failure);
        return;
    }
    const SessionSettings& settings = _session._settings;
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) {
        Fail(VideoError::LoadFailed, "no playback element");
        return;
    }
    _playbin.reset(GST_ELEMENT(gst_object_ref_sink(playbin)));
    const bool remote = settings.source.kind == SourceKind::Remote;
    const bool picture = settings.role == DecoderRole::Picture;
    // A separate sound track is kept as it downloads, so that the sync's small corrections land in what was
    // already fetched rather than asking the server again; and it is never held back to refill a buffer, as
    // each correction would start the refill anew and the sound would never be heard.
    const bool keep = remote && (KeepDownloads || !picture);
    const unsigned flags = PlaySound | SoftVolume | (picture ? PlayPicture | Deinterlace : 0) |
                           (remote && picture ? BufferDemuxed : 0) | (keep ? KeepDownload : 0);
    g_object_set(playbin, "uri", settings.source.uri.c_str(), "flags", flags, "volume", settings.volume, "mute",
                 settings.muted ? TRUE : FALSE, nullptr);
    if (remote) g_object_set(playbin, "ring-buffer-max-size", DownloadKeptBytes, nullptr);

    GstElement* sound = settings.soundTap ? MakeSoundTap() : MakeSoundOutput();
    if (sound) g_object_set(playbin, "audio-sink", sound, nullptr);

    if (picture) {
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        if (!sink) {
            Fail(VideoError::DecodeFailed, "no frame sink");
            return;
        }
        const CapsPointer caps(gst_caps_from_string(FrameCaps));
        // One frame waits at most; none is kept once handed over, and late frames are dropped.
        g_object_set(sink, "caps", caps.get(), "sync", TRUE, "max-buffers", 1u, "enable-last-sample", FALSE, "qos",
                     TRUE, nullptr);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = [](GstAppSink* appsink, gpointer self) {
            const SamplePointer sample(gst_app_sink_pull_preroll(appsink));
            return sample ? static_cast<Pipeline*>(self)->OnSample(sample.get()) : GST_FLOW_ERROR;
        };
        callbacks.new_sample = [](GstAppSink* appsink, gpointer self) {
            const SamplePointer sample(gst_app_sink_pull_sample(appsink));
            return sample ? static_cast<Pipeline*>(self)->OnSample(sample.get()) : GST_FLOW_ERROR;
        };
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
        const PadPointer pad(gst_element_get_static_pad(sink, "sink"));
        gst_pad_add_probe(
            pad.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM,
            [](GstPad*, GstPadProbeInfo* info, gpointer self) {
                GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
                if (GST_EVENT_TYPE(event) == GST_EVENT_TAG) {
                    GstTagList* tags = nullptr;
                    gst_event_parse_tag(event, &tags);
                    static_cast<Pipeline*>(self)->OnTags(tags);
                }
                return GST_PAD_PROBE_OK;
            },
            this, nullptr);
        g_object_set(playbin, "video-sink", sink, nullptr);
    }

    g_signal_connect(playbin, "deep-element-added",
                     G_CALLBACK(+[](GstBin*, GstBin* bin, GstElement* element, gpointer self) {
                         static_cast<Pipeline*>(self)->OnElementAdded(bin, element);
                     }),
                     this);
    g_signal_connect(playbin, "audio-changed", G_CALLBACK(+[](GstElement*, gpointer self) {
                         static_cast<Pipeline*>(self)->Post(&Pipeline::RefreshTracks);
                     }),
                     this);
    const ObjectPointer<GstBus> bus(gst_element_get_bus(playbin));
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* message, gpointer self) { return static_cast<Pipeline*>(self)->OnMessage(message); },
        this, nullptr);
    // Prerolled first in any case, so that a medium that cannot be shown fails before it makes a sound.
    _appliedState = GST_STATE_PAUSED;
    if (gst_element_set_state(playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        Fail(VideoError::LoadFailed, "the pipeline does not start");
}

GstElement* VideoSession::Pipeline::MakeSoundOutput() {
    GstElement* sound = gst_element_factory_make(MediaFramework::SoundOutput().c_str(), nullptr);
    if (sound && g_object_class_find_property(G_OBJECT_GET_CLASS(sound), "sync"))
        g_object_set(sound, "sync", TRUE, nullptr);
    return sound;
}

GstElement* VideoSession::Pipeline::MakeSoundTap() {
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (!sink) return nullptr;
    const CapsPointer caps(gst_caps_from_string(SoundCaps));
    // Synchronised to the clock like a sound device, so that each block is handed on when it is heard.
    g_object_set(sink, "caps", caps.get(), "sync", TRUE, "enable-last-sample", FALSE, "qos", FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink* appsink, gpointer self) {
        const SamplePointer sample(gst_app_sink_pull_sample(appsink));
        if (sample) static_cast<Pipeline*>(self)->OnSound(appsink, sample.get());
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    return sink;
}

void VideoSession::Pipeline::OnSound(GstAppSink* sink, GstSample* sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstAudioInfo info;
    if (!buffer || !gst_audio_info_from_caps(&info, gst_sample_get_caps(sample))) return;
    SoundBlock block;
    block.reachedSeconds = SteadySeconds();
    const GstSegment* segment = gst_sample_get_segment(sample);
    // A sound device plays a block when the clock says it is due; this thread may wake some milliseconds
    // after that on a busy machine, which is no delay of the sound, so the block is dated by the clock.
    const ObjectPointer<GstClock> clock(gst_element_get_clock(GST_ELEMENT(sink)));
    const guint64 runningTime =
        segment ? gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer)) : GST_CLOCK_TIME_NONE;
    if (clock && GST_CLOCK_TIME_IS_VALID(runningTime)) {
        const GstClockTime due =
            gst_element_get_base_time(GST_ELEMENT(sink)) + runningTime + gst_base_sink_get_latency(GST_BASE_SINK(sink));
        const GstClockTime now = gst_clock_get_time(clock.get());
        if (now > due) block.reachedSeconds -= ToSeconds(static_cast<gint64>(now - due));
    }
    block.channels = GST_AUDIO_INFO_CHANNELS(&info);
    block.rate = GST_AUDIO_INFO_RATE(&info);
    const guint64 streamTime =
        segment ? gst_segment_to_stream_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer)) : GST_CLOCK_TIME_NONE;
    block.streamSeconds = GST_CLOCK_TIME_IS_VALID(streamTime) ? ToSeconds(static_cast<gint64>(streamTime)) : 0;
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
    const auto* first = reinterpret_cast<const std::int16_t*>(map.data);
    block.samples.assign(first, first + map.size / sizeof(std::int16_t));
    gst_buffer_unmap(buffer, &map);
    // Under the lock, like the reports, so that none is under way once Close has returned.
    std::lock_guard guard(_session._lock);
    if (!_session._closed) _session._settings.soundTap(std::move(block));
}

void VideoSession::Pipeline::OnElementAdded(GstBin* bin, GstElement* element) {
    const SessionSettings& settings = _session._settings;
    // The source bin adds its type finder before it connects its own handler, so ours run before that handler
    // and after it (see Release).
    if (IsMadeBy(GST_ELEMENT(bin), "uridecodebin") && IsMadeBy(element, "typefind")) {
        g_signal_connect(element, "have-type", G_CALLBACK(+[](GstElement* typefind, guint, GstCaps*, gpointer self) {
                             static_cast<Pipeline*>(self)->OnTypeFound(typefind);
                         }),
                         this);
        g_signal_connect_after(element, "have-type", G_CALLBACK(+[](GstElement*, guint, GstCaps*, gpointer self) {
                                   static_cast<Pipeline*>(self)->OnTypeFoundHandled();
                               }),
                               this);
        return;
    }
    if (GST_IS_URI_HANDLER(element) && gst_uri_handler_get_uri_type(GST_URI_HANDLER(element)) == GST_URI_SRC) {
        // Whatever a medium refers to (a playlist, a reference movie), it is read only from where the medium
        // itself lies: a file only from a local medium, and a server only from a remote one.
        const bool allowed = settings.source.kind == SourceKind::LocalFile
                                 ? HasProtocol(element, "file")
                                 : HasProtocol(element, "http") || HasProtocol(element, "https");
        if (!allowed) {
            // Locked, it stays in its null state and never opens anything.
            gst_element_set_locked_state(element, TRUE);
            Fail(VideoError::LoadFailed, std::string("it asks to read through ") + GST_ELEMENT_NAME(element));
            return;
        }
        if (settings.source.kind == SourceKind::Remote) {
            const PadPointer pad(gst_element_get_static_pad(element, "src"));
            if (pad) {
                gst_pad_add_probe(
                    pad.get(),
                    static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                    [](GstPad*, GstPadProbeInfo* info, gpointer self) {
                        auto* pipeline = static_cast<Pipeline*>(self);
                        if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
                            pipeline->_lastByteAt = SteadySeconds();
                            pipeline->_bytesRead += gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info));
                        } else if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
                            pipeline->_sourceDone = true;
                        } else if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_FLUSH_STOP) {
                            pipeline->_sourceDone = false; // a seek reads again
                            pipeline->_lastByteAt = SteadySeconds();
                        }
                        return GST_PAD_PROBE_OK;
                    },
                    this, nullptr);
            }
            // The source gives up on a silent connection after its timeout and reconnects from where it
            // was, which ends the silence it times. Twice the limit lets the silence watchdog judge first.
            const int timeout = std::max(1, static_cast<int>(std::ceil(2 * settings.silenceLimitSeconds)));
            SetIntegerIfPresent(element, "timeout", timeout);
            g_object_set(element, "user-agent", "TalvoVesk", nullptr);
        }
        return;
    }
    GstElementFactory* factory = gst_element_get_factory(element);
    const char* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
    if (klass && std::string_view(klass).find("Decoder") != std::string_view::npos &&
        std::string_view(klass).find("Video") != std::string_view::npos) {
        const PadPointer pad(gst_element_get_static_pad(element, "sink"));
        if (pad)
            gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, SizeDecoderThreads, nullptr, nullptr);
    }
}

GstBusSyncReply VideoSession::Pipeline::OnMessage(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        GError* rawError = nullptr;
        gchar* rawDetail = nullptr;
        gst_message_parse_error(message, &rawError, &rawDetail);
        const ErrorPointer error(rawError);
        const TextPointer detail(rawDetail);
        Fail(error ? Classify(*error) : VideoError::LoadFailed,
             std::string(error ? error->message : "unknown error") +
                 (detail ? std::string(" (") + detail.get() + ")" : ""));
        break;
    }
    case GST_MESSAGE_ASYNC_DONE: {
        Post(&Pipeline::OnAsyncDone);
        break;
    }
    case GST_MESSAGE_EOS: Post(&Pipeline::OnEnd); break;
    case GST_MESSAGE_DURATION_CHANGED: Post(&Pipeline::RefreshPosition); break;
    case GST_MESSAGE_BUFFERING: {
        if (_session._settings.source.kind != SourceKind::Remote) break;
        int percent = 0;
        gst_message_parse_buffering(message, &percent);
        GstBufferingMode mode = GST_BUFFERING_STREAM;
        gst_message_parse_buffering_stats(message, &mode, nullptr, nullptr, nullptr);
        // A ring buffer that the demuxer reads from at will is drained as it fills, so its level says nothing
        // of what is ready to play, and waiting for it to fill would wait for the whole download: a
        // starving picture tells a stall instead (WatchStarvation).
        if (mode == GST_BUFFERING_TIMESHIFT) break;
        DecoderThread::Instance().Post([weak = _session.weak_from_this(), percent] {
            if (auto session = weak.lock()) session->_pipeline->OnBuffering(percent);
        });
        break;
    }
    case GST_MESSAGE_STATE_CHANGED: {
        // Only the whole pipeline's changes count; no bin inside it is a pipeline.
        if (!GST_IS_PIPELINE(GST_MESSAGE_SRC(message))) break;
        GstState state = GST_STATE_NULL;
        gst_message_parse_state_changed(message, nullptr, &state, nullptr);
        DecoderThread::Instance().Post([weak = _session.weak_from_this(), state] {
            if (auto session = weak.lock()) session->_pipeline->OnStateChanged(state);
        });
        break;
    }
    case GST_MESSAGE_CLOCK_LOST:
        // The sound output that gave the clock went away; a pause and a play choose a new one.
        DecoderThread::Instance().Post([weak = _session.weak_from_this()] {
            auto session = weak.lock();
            if (!session || !session->_pipeline->_playbin) return;
            Pipeline& pipeline = *session->_pipeline;
            if (pipeline._appliedState != GST_STATE_PLAYING) return;
            gst_element_set_state(pipeline._playbin.get(), GST_STATE_PAUSED);
            gst_element_set_state(pipeline._playbin.get(), GST_STATE_PLAYING);
        });
        break;
    default: break;
    }
    // A sync handler that drops a message owns it; a message kept holds its source, and so the whole pipeline.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

void VideoSession::Pipeline::OnAsyncDone() {
    if (!_playbin || _failed) return;
    if (!_ready) {
        OnReady();
        return;
    }
    // A change of state completes like a seek, maybe only after a seek was issued: it is told apart by
    // its count, as no change of state is made while a seek is under way. Changes made in quick succession
    // may end in one message, which CheckSettled makes up for.
    if (_unfinishedChanges > 0) {
        --_unfinishedChanges;
        if (!_seekInFlight && _pendingSeek && _unfinishedChanges == 0) IssueSeek();
        return;
    }
    if (!_seekInFlight) return;
    _seekInFlight = false;
    if (_pendingSeek) {
        IssueSeek();
        return;
    }
    RefreshPosition();
    ApplyState();
    _session.Report(SessionReport::SeekLanded);
}

void VideoSession::Pipeline::OnReady() {
    _ready = true;
    gint pictures = 0;
    g_object_get(_playbin.get(), "n-video", &pictures, nullptr);
    const bool picture = _session._settings.role == DecoderRole::Picture;
    if (picture && pictures == 0) {
        Fail(VideoError::DecodeFailed, "it has no picture that can be decoded");
        return;
    }
    {
        std::lock_guard guard(_session._lock);
        _session._description.hasPicture = picture && pictures > 0;
    }
    RefreshTracks();
    RefreshPosition();
    _session.Report(SessionReport::Ready);
    if (_pendingSeek && _unfinishedChanges == 0) IssueSeek();
    ApplyState();
}

void VideoSession::Pipeline::OnEnd() {
    if (!_playbin || _failed) return;
    _finished = true;
    _wantPlaying = false;
    ApplyState();
    RefreshPosition();
    _session.Report(SessionReport::Finished);
}

void VideoSession::Pipeline::OnBuffering(int percent) {
    if (!_playbin || _failed) return;
    // A sound track plays what has arrived; the picture it follows waits for the network, if anyone does.
    if (_session._settings.role == DecoderRole::SoundOnly) return;
    SetStalled(percent < 100);
}

void VideoSession::Pipeline::SetStalled(bool stalled) {
    if (stalled == _stalled) return;
    _stalled = stalled;
    if (stalled) {
        _bytesAtStall = _bytesRead;
        const double played = std::max(1.0, _session.Position().seconds);
        _bytesPerMediaSecond = static_cast<double>(_bytesRead) / played;
    }
    // Time for the pipeline to come back to playing before its frames are missed again.
    _framesLastArrivedAt = SteadySeconds() + StarvedSeconds;
    ApplyState();
    if (_ready && _wantPlaying) _session.Report(stalled ? SessionReport::Stalled : SessionReport::Unstalled);
}

void VideoSession::Pipeline::WatchStarvation() {
    const SessionSettings& settings = _session._settings;
    if (!_playbin || _failed || !_ready || settings.role != DecoderRole::Picture ||
        settings.source.kind != SourceKind::Remote)
        return;
    const double now = SteadySeconds();
    if (_stalled) {
        const double arrived = static_cast<double>(_bytesRead - _bytesAtStall);
        if (_sourceDone || arrived >= ResumeSeconds * _bytesPerMediaSecond) SetStalled(false);
        return;
    }
    const unsigned long frames = _framesArrived;
    const bool playing = _pipelinePlaying && _wantPlaying && !_finished && !_seekInFlight && _unfinishedChanges == 0;
    if (!playing || frames != _framesSeen || _sourceDone) {
        _framesSeen = frames;
        _framesLastArrivedAt = std::max(_framesLastArrivedAt, now);
        return;
    }
    // A slow picture, a slide show say, is given a few of its own frames' time.
    double frameSeconds = 0;
    {
        std::lock_guard guard(_streamLock);
        if (_info.fps_n > 0 && _info.fps_d > 0) frameSeconds = double(_info.fps_d) / _info.fps_n;
    }
    if (now - _framesLastArrivedAt > std::max(StarvedSeconds, 2.5 * frameSeconds)) SetStalled(true);
}

void VideoSession::Pipeline::OnStateChanged(GstState state) {
    const bool playing = state == GST_STATE_PLAYING;
    if (playing == _pipelinePlaying) return;
    _pipelinePlaying = playing;
    RefreshPosition();
    if (playing && !_failed) _session.Report(SessionReport::Playing);
}

void VideoSession::Pipeline::ApplyState() {
    // The seek's landing applies the state; until then the pipeline returns to its own by itself.
    if (!_playbin || _failed || _seekInFlight) return;
    const bool play = _ready && _wantPlaying && !_finished && !_stalled;
    const GstState target = play ? GST_STATE_PLAYING : GST_STATE_PAUSED;
    if (target == _appliedState) return;
    _appliedState = target;
    const GstStateChangeReturn change = gst_element_set_state(_playbin.get(), target);
    if (change == GST_STATE_CHANGE_ASYNC) ++_unfinishedChanges;
    if (change == GST_STATE_CHANGE_FAILURE) Fail(VideoError::LoadFailed, "the pipeline does not change its state");
}

void VideoSession::Pipeline::RequestSeek(double seconds, SeekAccuracy accuracy, bool runOn, double requestedAt) {
    _pendingSeek = SeekRequest{seconds, accuracy, runOn, requestedAt};
    _finished = false;
    // A change of state under way completes like a seek, and the two could not be told apart: the seek
    // waits for it.
    if (_playbin && _ready && !_seekInFlight && !_failed && _unfinishedChanges == 0) IssueSeek();
}

void VideoSession::Pipeline::IssueSeek() {
    if (!_pendingSeek) return;
    const SeekRequest request = *_pendingSeek;
    _pendingSeek.reset();
    const double now = SteadySeconds();
    double target = request.seconds;
    // The clock runs on through the seek, so it aims at where the medium is by now. It adds nothing for the
    // time the seek will take: a seek into what was fetched lands at once, and one beyond it lands late, but
    // the download has gone on meanwhile, so the correction that follows lands in what was fetched.
    if (request.runOn) target += now - request.requestedAt;
    gint64 duration = 0;
    if (gst_element_query_duration(_playbin.get(), GST_FORMAT_TIME, &duration) && duration > 0)
        target = std::min(target, ToSeconds(duration));
    const auto flags =
        static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | (request.accuracy == SeekAccuracy::Exact
                                                             ? GST_SEEK_FLAG_ACCURATE
                                                             : GST_SEEK_FLAG_KEY_UNIT | GST_SEEK_FLAG_SNAP_NEAREST));
    const auto nanoseconds = static_cast<gint64>(std::max(0.0, target) * GST_SECOND);
    _seekInFlight = gst_element_seek_simple(_playbin.get(), GST_FORMAT_TIME, flags, nanoseconds);
    if (_seekInFlight) return;
    Log::Warning("[VideoDecoder] {} refused a seek to {:.3f} s", _session._settings.source.forLog, target);
    if (_pendingSeek) return IssueSeek();
    RefreshPosition();
    _session.Report(SessionReport::SeekLanded);
}

bool VideoSession::Pipeline::Settled() const {
    return gst_element_get_state(_playbin.get(), nullptr, nullptr, 0) != GST_STATE_CHANGE_ASYNC;
}

void VideoSession::Pipeline::CheckSettled() {
    if (_unfinishedChanges == 0 || !_playbin || !_ready || _failed || _seekInFlight || !Settled()) {
        _settledSince = 0;
        return;
    }
    // The message of a change that has just ended may still be on its way; one that has not come by the
    // limit was merged into that of another, and would otherwise hold every seek after it for good.
    const double now = SteadySeconds();
    if (_settledSince == 0) _settledSince = now;
    if (now - _settledSince < SettledSeconds) return;
    _settledSince = 0;
    _unfinishedChanges = 0;
    if (_pendingSeek) IssueSeek();
}

void VideoSession::Pipeline::CheckOpening() {
    if (!_playbin || _failed || _ready) return;
    // A download still under way may rightly take its time; a medium opens soon once all of it is there.
    const double now = SteadySeconds();
    if (_session._settings.source.kind == SourceKind::Remote && !_sourceDone) _waitingToOpenSince = now;
    if (now - _waitingToOpenSince > OpeningLimitSeconds)
        Fail(VideoError::LoadFailed, fmt::format("it did not open within {:.0f} s", OpeningLimitSeconds));
}

void VideoSession::Pipeline::CheckSilence() {
    if (!_playbin || _failed || _sourceDone || _session._settings.source.kind != SourceKind::Remote) return;
    // A paused medium with its buffer full reads nothing, rightly; only one that waits for data counts.
    const bool waiting = !_ready || _stalled || _seekInFlight;
    const double silence = SteadySeconds() - _lastByteAt;
    if (!waiting) {
        _lastByteAt = SteadySeconds();
        return;
    }
    if (silence > _session._settings.silenceLimitSeconds)
        Fail(VideoError::LoadFailed, fmt::format("the server sent nothing for {:.0f} s", silence));
}

void VideoSession::Pipeline::RefreshPosition() {
    if (!_playbin || !_ready || _seekInFlight) return;
    gint64 position = 0, duration = 0;
    const bool known = gst_element_query_position(_playbin.get(), GST_FORMAT_TIME, &position);
    const bool lasts = gst_element_query_duration(_playbin.get(), GST_FORMAT_TIME, &duration) && duration > 0;
    std::lock_guard guard(_session._lock);
    if (known) _session._position = {ToSeconds(position), SteadySeconds(), _pipelinePlaying && !_stalled};
    if (lasts) _session._description.durationSeconds = ToSeconds(duration);
}

void VideoSession::Pipeline::RefreshTracks() {
    if (!_playbin) return;
    gint count = 0, active = -1;
    g_object_get(_playbin.get(), "n-audio", &count, "current-audio", &active, nullptr);
    std::vector<AudioTrack> tracks;
    for (gint index = 0; index < count; ++index) {
        AudioTrack track{std::to_string(index), "Track " + std::to_string(index + 1)};
        GstPad* rawPad = nullptr;
        g_signal_emit_by_name(_playbin.get(), "get-audio-pad", index, &rawPad);
        const PadPointer pad(rawPad);
        if (pad) {
            const TextPointer streamId(gst_pad_get_stream_id(pad.get()));
            if (streamId) track.id = streamId.get();
        }
        GstTagList* rawTags = nullptr;
        g_signal_emit_by_name(_playbin.get(), "get-audio-tags", index, &rawTags);
        const TagsPointer tags(rawTags);
        gchar* rawText = nullptr;
        if (tags && gst_tag_list_get_string(tags.get(), GST_TAG_TITLE, &rawText)) {
            track.name = TextPointer(rawText).get();
        } else if (tags && gst_tag_list_get_string(tags.get(), GST_TAG_LANGUAGE_CODE, &rawText)) {
            const TextPointer code(rawText);
            const gchar* language = gst_tag_get_language_name(code.get());
            track.name = language ? language : code.get();
        }
        tracks.push_back(std::move(track));
    }
    bool changed = false;
    {
        std::lock_guard guard(_session._lock);
        changed = tracks != _session._description.tracks || active != _session._description.activeTrack;
        _session._description.tracks = std::move(tracks);
        _session._description.activeTrack = active;
    }
    if (changed && _ready) _session.Report(SessionReport::TracksChanged);
}

void VideoSession::Pipeline::SetProperty(const char* name, double value) {
    if (!_playbin) return;
    if (std::string_view(name) == "mute")
        g_object_set(_playbin.get(), name, value != 0 ? TRUE : FALSE, nullptr);
    else
        g_object_set(_playbin.get(), name, value, nullptr);
}

void VideoSession::Pipeline::SetAudioTrack(int index) {
    if (!_playbin) return;
    g_object_set(_playbin.get(), "current-audio", index, nullptr);
    RefreshTracks();
}

void VideoSession::Pipeline::OnTypeFound(GstElement* typefind) {
    std::lock_guard guard(_typeFindingLock);
    // A pipeline on its way down gets no new parts: the bin's handler, and the element's own that follows it,
    // are skipped, and the data the source still sends goes nowhere.
    if (_tearingDown) {
        g_signal_stop_emission_by_name(typefind, "have-type");
        return;
    }
    _handlingTypeFound = true;
}

void VideoSession::Pipeline::OnTypeFoundHandled() {
    std::lock_guard guard(_typeFindingLock);
    _handlingTypeFound = false;
    _typeFoundHandled.notify_all();
}

void VideoSession::Pipeline::EndTypeFinding() {
    std::unique_lock guard(_typeFindingLock);
    _tearingDown = true;
    // The handling waits on nothing that the teardown holds, and takes a few milliseconds; the limit only
    // keeps a framework that hangs in it from holding the teardown for good.
    _typeFoundHandled.wait_for(guard, std::chrono::seconds(2), [this] { return !_handlingTypeFound; });
}

void VideoSession::Pipeline::Release() {
    _released = true;
    if (!_playbin) return;
    // The pipeline's streaming threads still call into this object while it stops, so the session goes
    // with it to a teardown thread and lives until it has stopped.
    // Shared, as jobs are copyable; the job holds the only reference.
    std::shared_ptr<GstElement> playbin(_playbin.release(), gst_object_unref);
    Teardowns().Post([session = _session.shared_from_this(), playbin] {
        // A remote medium's source bin plugs its buffer and decoder from the source's streaming thread once the
        // type of the answer is known, and brings them to its own state as it found it. Were that to overlap
        // the stopping, the buffer's output could be started in one mode on one thread while it is stopped in
        // another on this one, and be left running, unseen by its state, with nothing to end it; dropping the
        // buffer then waits for that output for ever. So the stopping begins only once no such plugging is
        // under way, and none begins after it.
        session->_pipeline->EndTypeFinding();
        gst_element_set_state(playbin.get(), GST_STATE_NULL);
        const ObjectPointer<GstBus> bus(gst_element_get_bus(playbin.get()));
        gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
    });
}

void VideoSession::Pipeline::OnTags(GstTagList* tags) {
    gchar* rawOrientation = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &rawOrientation)) return;
    const TextPointer orientation(rawOrientation);
    std::lock_guard guard(_streamLock);
    _rotationDegrees = static_cast<int>(VideoPropertiesReader::RotationFromOrientationTag(orientation.get()));
}

GstFlowReturn VideoSession::Pipeline::OnSample(GstSample* sample) {
    if (_failed) return GST_FLOW_ERROR;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstCaps* caps = gst_sample_get_caps(sample);
    if (!buffer || !caps) return GST_FLOW_OK;
    VideoFrameFormat format;
    GstVideoInfo info;
    {
        std::lock_guard guard(_streamLock);
        if (!_caps || !gst_caps_is_equal(_caps.get(), caps)) {
            if (!gst_video_info_from_caps(&_info, caps)) return GST_FLOW_NOT_NEGOTIATED;
            _caps.reset(gst_caps_ref(caps));
            _format.reset();
        }
        info = _info;
        if (!_format || _format->rotationDegrees != _rotationDegrees) {
            VideoFrameFormat made;
            const auto chroma = LayoutOf(GST_VIDEO_INFO_FORMAT(&info), made.sampleBytes);
            if (!chroma) return GST_FLOW_NOT_NEGOTIATED;
            made.chroma = *chroma;
            made.width = GST_VIDEO_INFO_WIDTH(&info);
            made.height = GST_VIDEO_INFO_HEIGHT(&info);
            made.pixelAspect = info.par_d > 0 && info.par_n > 0 ? float(info.par_n) / float(info.par_d) : 1.0f;
            made.rotationDegrees = _rotationDegrees;
            made.colour = ColourOf(info);
            made.stereoPacking = PackingOf(GST_VIDEO_INFO_MULTIVIEW_MODE(&info));
            _format = made;
        }
        format = *_format;
    }
    const int largest = _session._settings.largestPicture;
    if (format.width > largest || format.height > largest) {
        // Its size is told all the same, so that the failure can be put down to it.
        {
            std::lock_guard guard(_session._lock);
            _session._format = format;
        }
        Fail(VideoError::DecodeFailed, "its picture of " + std::to_string(format.width) + "x" +
                                           std::to_string(format.height) + " exceeds the graphics limit of " +
                                           std::to_string(largest));
        return GST_FLOW_ERROR;
    }
    auto mapped = std::make_unique<GstVideoFrame>();
    if (!gst_video_frame_map(mapped.get(), &info, buffer, GST_MAP_READ)) return GST_FLOW_OK;
    std::array<VideoPlane, 3> planes{};
    const int planeCount = static_cast<int>(GST_VIDEO_FRAME_N_PLANES(mapped.get()));
    for (int plane = 0; plane < planeCount && plane < 3; ++plane) {
        // The first component of each plane gives its size; an interleaved plane holds pairs.
        const int width = GST_VIDEO_FRAME_COMP_WIDTH(mapped.get(), plane);
        const int height = GST_VIDEO_FRAME_COMP_HEIGHT(mapped.get(), plane);
        const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(mapped.get(), plane);
        const int texelBytes = format.sampleBytes * (format.chroma == ChromaLayout::Interleaved && plane > 0 ? 2 : 1);
        const size_t size = static_cast<size_t>(stride) * static_cast<size_t>(height - 1) + size_t(width) * texelBytes;
        const auto* data = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(mapped.get(), plane));
        planes[static_cast<size_t>(plane)] = {{data, size}, width, height, stride};
    }
    VideoFrame::Keeper keeper(mapped.release(), [](void* frame) {
        gst_video_frame_unmap(static_cast<GstVideoFrame*>(frame));
        delete static_cast<GstVideoFrame*>(frame); // NOLINT(cppcoreguidelines-owning-memory): given up by the mapping
    });
    VideoFrame frame(std::move(keeper), format, planes, planeCount);
    ++_framesArrived;
    std::lock_guard guard(_session._lock);
    _session._frame = std::move(frame);
    _session._frameSerial = ++LastFrameSerial;
    _session._format = format;
    return GST_FLOW_OK;
}

// The session's own side.

std::shared_ptr<VideoSession> VideoSession::Start(SessionSettings settings, Reporter reporter) {
    std::shared_ptr<VideoSession> session(new VideoSession(std::move(settings), std::move(reporter)));
    session->_pipeline = std::make_unique<Pipeline>(*session);
    session->_pipeline->Post(&Pipeline::Build);
    DecoderThread::Instance().AddTicker([weak = std::weak_ptr<VideoSession>(session)] {
        auto alive = weak.lock();
        return alive && alive->_pipeline->Tick();
    });
    return session;
}

VideoSession::VideoSession(SessionSettings settings, Reporter reporter)
    : _settings(std::move(settings)), _reporter(std::move(reporter)) {}

VideoSession::~VideoSession() = default;

void VideoSession::Report(SessionReport report, VideoError error) {
    // Under the lock, so that no report is under way once Close has returned.
    std::lock_guard guard(_lock);
    if (!_closed) _reporter(report, error);
}

void VideoSession::SetPlaying(bool playing) {
    DecoderThread::Instance().Post([weak = weak_from_this(), playing] {
        if (auto session = weak.lock()) session->_pipeline->SetPlaying(playing);
    });
}

void VideoSession::Seek(double seconds, SeekAccuracy accuracy, bool runOn) {
    DecoderThread::Instance().Post([weak = weak_from_this(), seconds, accuracy, runOn, at = SteadySeconds()] {
        if (auto session = weak.lock()) session->_pipeline->RequestSeek(seconds, accuracy, runOn, at);
    });
}

void VideoSession::SetVolume(double volume) {
    DecoderThread::Instance().Post([weak = weak_from_this(), volume] {
        if (auto session = weak.lock()) session->_pipeline->SetProperty("volume", volume);
    });
}

void VideoSession::SetMuted(bool muted) {
    DecoderThread::Instance().Post([weak = weak_from_this(), muted] {
        if (auto session = weak.lock()) session->_pipeline->SetProperty("mute", muted ? 1 : 0);
    });
}

void VideoSession::SetAudioTrack(int index) {
    DecoderThread::Instance().Post([weak = weak_from_this(), index] {
        if (auto session = weak.lock()) session->_pipeline->SetAudioTrack(index);
    });
}

void VideoSession::Close() {
    {
        std::lock_guard guard(_lock);
        _closed = true;
        _frame.reset();
    }
    DecoderThread::Instance().Post([session = shared_from_this()] { session->_pipeline->Release(); });
}

PositionSample VideoSession::Position() const {
    std::lock_guard guard(_lock);
    return _position;
}

MediaDescription VideoSession::Description() const {
    std::lock_guard guard(_lock);
    return _description;
}

std::optional<VideoFrame> VideoSession::TakeFrame(unsigned long& serial) {
    std::lock_guard guard(_lock);
    if (!_frame || _frameSerial == serial) return std::nullopt;
    serial = _frameSerial;
    return std::exchange(_frame, std::nullopt);
}

std::optional<VideoFrameFormat> VideoSession::FrameFormat() const {
    std::lock_guard guard(_lock);
    return _format;
}

} // namespace Platform

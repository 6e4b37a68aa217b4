/*
 * Opens a camera as a GStreamer pipeline and hands its pictures to the main thread. Open builds
 * the pipeline from text, hooks NewSample to its sink and BusMessage to its bus, and starts it
 * last. Both callbacks can run on GStreamer's threads, so they post to MainThreadQueue, where the
 * caller's functions are called. The stream, the callbacks and the posted jobs share one
 * StreamState by reference count; destroying the stream sets its stopped flag, which silences jobs
 * still queued.
 */
#include "platform/linux/GStreamerCamera.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"

#include <atomic>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <mutex>

namespace Platform {
namespace {

constexpr const char* SystemCamera = "v4l2src";
// Open finds the sink by the name given here, so the two must agree. Square pixels let the frame's
// width and height alone give its shape.
constexpr const char* Conversion =
    " ! videoconvert ! videoscale ! video/x-raw,format=RGBA,width=[16,1280],height=[16,1280],pixel-aspect-ratio=1/1"
    " ! appsink name=sink max-buffers=1 drop=true";

// What the pipeline's threads share with the main thread. `delivering` keeps one picture in flight at most.
struct StreamState {
    std::function<void(std::shared_ptr<const CameraFrame>)> frame;
    std::function<void(std::string)> failed;
    std::atomic<bool> delivering = false;
    std::atomic<bool> stopped = false;
    std::atomic<bool> failureReported = false;
};

// Returns null when the caps describe no video or the buffer is absent or cannot be mapped. The
// result owns its pixels, so it outlives the sample.
std::shared_ptr<CameraFrame> Copy(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return nullptr;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoFrame video;
    if (!buffer || !gst_video_frame_map(&video, &info, buffer, GST_MAP_READ)) return nullptr;
    auto frame = std::make_shared<CameraFrame>();
    frame->width = GST_VIDEO_FRAME_WIDTH(&video);
    frame->height = GST_VIDEO_FRAME_HEIGHT(&video);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&video, 0);
    const auto* pixels = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&video, 0));
    // The copy has no padding between rows, while the plane's stride may be longer. At width 100 a
    // row is 400 bytes; with a stride of 448, row 2 is read from byte 896 and written at byte 800.
    const auto row = static_cast<std::size_t>(frame->width) * 4;
    frame->pixels.resize(row * static_cast<std::size_t>(frame->height));
    for (int y = 0; y < frame->height; ++y)
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * stride, row,
                    frame->pixels.data() + row * static_cast<std::size_t>(y));
    gst_video_frame_unmap(&video);
    return frame;
}

void ReportFailure(const std::shared_ptr<StreamState>& state, std::string message) {
    // The exchange lets the first failure through and swallows later ones, even when two threads
    // report at once.
    if (state->failureReported.exchange(true)) return;
    MainThreadQueue::Instance().Post([state, message = std::move(message)] {
        // Checked when the job runs, since the stream may have been destroyed after the failure
        // was posted.
        if (!state->stopped) state->failed(message);
    });
}

GstFlowReturn NewSample(GstAppSink* sink, gpointer data) {
    auto& state = *static_cast<std::shared_ptr<StreamState>*>(data);
    // Pulled even when the picture will be discarded, so that the sink is emptied; the reference
    // received is released below on both paths.
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample) return GST_FLOW_EOS;
    // The exchange claims the single delivery slot: it gives false to the caller that takes it,
    // and true while an earlier picture is still waiting, which skips the copy.
    if (!state->stopped && !state->delivering.exchange(true)) {
        std::shared_ptr<const CameraFrame> frame = Copy(sample);
        // Posted even when the copy failed, because this job is what frees the slot; otherwise no
        // later picture would get through.
        MainThreadQueue::Instance().Post([state, frame] {
            // Freed before the callback, so the next picture can be copied while this one is being
            // used.
            state->delivering = false;
            if (frame && !state->stopped) state->frame(frame);
        });
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

GstBusSyncReply BusMessage(GstBus*, GstMessage* message, gpointer data) {
    auto& state = *static_cast<std::shared_ptr<StreamState>*>(data);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        // The text becomes a std::string here, before the error that holds it is freed.
        ReportFailure(state, error ? error->message : "the camera failed");
        if (error) g_error_free(error);
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
        ReportFailure(state, "the camera stopped");
    }
    // A sync handler that drops a message owns it; a message kept holds its source, and so the whole pipeline.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

class GStreamerStream final : public ICameraStream {
public:
    // Takes over the caller's reference to the pipeline, which the destructor releases.
    GStreamerStream(GstElement* pipeline, std::shared_ptr<StreamState> state)
        : _pipeline(pipeline), _state(std::move(state)) {}
    ~GStreamerStream() override {
        // Set first, so that jobs already queued skip the caller's functions when they run later.
        _state->stopped = true;
        // Stopping joins the pipeline's threads, after which no callback runs.
        gst_element_set_state(_pipeline, GST_STATE_NULL);
        GstBus* bus = gst_element_get_bus(_pipeline);
        // Clearing the handler also frees the state reference that was given to the bus, through
        // DeleteState.
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(_pipeline);
    }

private:
    GstElement* _pipeline;
    std::shared_ptr<StreamState> _state;
};

// NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GStreamer hands back what the callbacks were given
void DeleteState(gpointer data) { delete static_cast<std::shared_ptr<StreamState>*>(data); }

} // namespace

// The framework starts when the camera is first used, not with the program, whose start it would hold up; by
// then it has usually been started in the background.
GStreamerCamera::GStreamerCamera(std::string source) : _source(std::move(source)) {}

std::vector<std::string> GStreamerCamera::Devices() const {
    if (!_source.empty()) return {"Stand-in camera"};
    // Repeated calls do nothing once GStreamer is initialised, so Devices and Open can come in
    // either order.
    gst_init(nullptr, nullptr);
    std::vector<std::string> names;
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* item = devices; item; item = item->next) {
        gchar* name = gst_device_get_display_name(GST_DEVICE(item->data));
        names.emplace_back(name ? name : "Camera");
        g_free(name);
    }
    // The list holds a reference to each device; this releases them together with the list itself.
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return names;
}

Future<bool> GStreamerCamera::RequestPermission() {
    Promise<bool> promise;
    promise.Complete(true);
    return promise.GetFuture();
}

std::unique_ptr<ICameraStream> GStreamerCamera::Open(std::function<void(std::shared_ptr<const CameraFrame>)> frame,
                                                     std::function<void(std::string)> failed) {
    auto state = std::make_shared<StreamState>();
    state->frame = std::move(frame);
    state->failed = std::move(failed);
    // The source must end in something videoconvert can take, as the conversion is simply
    // appended: an empty one gives "v4l2src ! videoconvert ! ...".
    const std::string description = (_source.empty() ? SystemCamera : _source) + Conversion;
    gst_init(nullptr, nullptr);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    // The parser can return a pipeline and an error together. That counts as failure too, so each
    // is released if present.
    if (!pipeline || error) {
        ReportFailure(state, error ? error->message : "no camera pipeline");
        if (error) g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        return nullptr;
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    // Zeroed so that the callbacks not set here stay null.
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = NewSample;
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): owned by the sink until DeleteState
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new std::shared_ptr<StreamState>(state), DeleteState);
    gst_object_unref(sink);
    GstBus* bus = gst_element_get_bus(pipeline);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): owned by the bus until DeleteState
    gst_bus_set_sync_handler(bus, BusMessage, new std::shared_ptr<StreamState>(state), DeleteState);
    gst_object_unref(bus);
    auto stream = std::make_unique<GStreamerStream>(pipeline, state);
    // Started after both callbacks are in place, so no early picture or error is missed. On
    // failure the stream is still returned, and its destructor shuts the pipeline down.
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        ReportFailure(state, "the camera would not start");
    return stream;
}

} // namespace Platform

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
#include <memory>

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

float RotationOf(const GstTagList* tags) {
    if (!tags) return 0;
    gchar* rawOrientation = nullptr;
    if (!gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &rawOrientation)) return 0;
    const TextPointer orientation(rawOrientation);
    return VideoPropertiesReader::RotationFromOrientationTag(orientation.get());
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
    const ObjectPointer<GstDiscoverer> discoverer(gst_discoverer_new(TimeoutSeconds * GST_SECOND, &rawError));
    if (!discoverer) {
        const ErrorPointer error(rawError);
        throw VideoPropertiesError(std::string("no discoverer: ") + (error ? error->message : "unknown reason"));
    }
    const ObjectPointer<GstDiscovererInfo> info(gst_discoverer_discover_uri(discoverer.get(), uri.get(), &rawError));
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

Future<VideoProperties> VideoPropertiesReader::Read(std::filesystem::path file) {
    Promise<VideoProperties> promise;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    promise.OnCancel([abandoned] { abandoned->store(true); });
    Worker().Post([promise, abandoned, file = std::move(file)] {
        if (abandoned->load()) return;
        try {
            MainThreadQueue::Instance().Post([promise, properties = ReadNow(file)] { promise.Complete(properties); });
        } catch (...) {
            MainThreadQueue::Instance().Post([promise, error = std::current_exception()] { promise.Fail(error); });
        }
    });
    return promise.GetFuture();
}

} // namespace Platform

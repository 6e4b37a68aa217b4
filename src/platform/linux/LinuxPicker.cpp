/*
 * Lets the user choose a file in a desktop dialog and answers through a future. Pick queues a job
 * on the GLib worker, which builds the request there and opens the portal's chooser, or zenity's
 * when there is no portal. The result is then posted to the main thread, where Deliver settles the
 * promise.
 */
#include "platform/linux/LinuxPicker.h"

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/device/PickerError.h"
#include "platform/linux/GLibWorker.h"
#include "platform/linux/PortalFileChooser.h"
#include "platform/linux/ZenityFileChooser.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform {
namespace {

constexpr std::array PictureExtensions{"jpg", "jpeg", "png", "heic", "heif", "webp"};
constexpr std::array VideoExtensions{"mp4", "m4v", "mov", "mkv", "webm", "avi", "3gp"};

// File-name patterns for choosers that know no media types, in both letter cases, since cameras often write
// upper-case extensions and some choosers match patterns exactly.
template <std::size_t Count>
void AddPatterns(std::vector<std::string>& patterns, const std::array<const char*, Count>& extensions) {
    // "jpg" gives "*.jpg" and "*.JPG"; a chooser that matches exactly still hides "photo.Jpg".
    for (const char* extension : extensions) {
        const std::string lower = extension;
        std::string upper = lower;
        // The cast matters because toupper is undefined for negative char values.
        for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        patterns.push_back("*." + lower);
        patterns.push_back("*." + upper);
    }
}

PickFilter MediaFilter(bool pictures, bool videos) {
    PickFilter filter;
    filter.name = pictures && videos ? "Photos and videos" : pictures ? "Photos" : "Videos";
    if (pictures) {
        filter.mediaTypes.emplace_back("image/*");
        AddPatterns(filter.patterns, PictureExtensions);
    }
    if (videos) {
        filter.mediaTypes.emplace_back("video/*");
        AddPatterns(filter.patterns, VideoExtensions);
    }
    return filter;
}

// Pictures win when both kinds are asked for. GLib returns null for a user directory that is not
// set up, which leads to the home folder.
std::filesystem::path StartFolderFor(MediaKinds kinds) {
    const auto directory = Includes(kinds, MediaKinds::Image) ? G_USER_DIRECTORY_PICTURES : G_USER_DIRECTORY_VIDEOS;
    if (const char* folder = g_get_user_special_dir(directory)) return folder;
    return g_get_home_dir();
}

// Closing the chooser is a normal answer, an empty optional, and not an error. Unavailable arrives
// here only from zenity, since Pick answers the portal's by falling back.
void Deliver(const Promise<std::optional<std::string>>& promise, const ChooserResult& result) {
    switch (result.outcome) {
    case ChooserOutcome::Chosen: promise.Complete(std::optional<std::string>(result.path)); return;
    case ChooserOutcome::Cancelled: promise.Complete(std::optional<std::string>()); return;
    case ChooserOutcome::Unavailable:
    case ChooserOutcome::Failed:
        Log::Warning("[LinuxPicker] No file could be picked: {}", result.reason);
        promise.Fail(std::make_exception_ptr(PickerError(result.reason)));
        return;
    }
}

} // namespace

// Held by shared pointer, so that queued jobs and callbacks keep it alive, and kept between picks
// so that portalMissing is remembered.
struct LinuxPicker::Choosers {
    PortalFileChooser portal;
    ZenityFileChooser zenity;
    bool portalMissing = false;
};

LinuxPicker::LinuxPicker() : _choosers(std::make_shared<Choosers>()), _worker(std::make_shared<GLibWorker>()) {}

LinuxPicker::~LinuxPicker() = default;

PickRequest LinuxPicker::GalleryRequest(MediaKinds kinds, std::string title, std::filesystem::path startFolder) {
    const bool pictures = Includes(kinds, MediaKinds::Image);
    // Kinds that include neither pictures nor videos count as videos, so the filter always has a
    // type.
    const bool videos = Includes(kinds, MediaKinds::Video) || !pictures;
    if (title.empty())
        title = pictures && videos ? "Choose a photo or video" : pictures ? "Choose a photo" : "Choose a video";
    return {std::move(title), {MediaFilter(pictures, videos)}, std::move(startFolder)};
}

PickRequest LinuxPicker::FileRequest(std::vector<std::string> typePatterns) {
    // "All files" stays first in the list, and the filter for the requested types is added after
    // it.
    PickRequest request{"Choose a file", {{"All files", {}, {"*"}}}, {}};
    // Matches the whole text: "image/png" alone brings no file-name patterns and ends up under
    // "Matching files".
    const auto has = [&](std::string_view type) { return std::ranges::find(typePatterns, type) != typePatterns.end(); };
    if (typePatterns.empty()) return request;
    const bool pictures = has("image/*");
    const bool videos = has("video/*");
    PickFilter typed = pictures || videos ? MediaFilter(pictures, videos) : PickFilter{"Matching files", {}, {}};
    typed.mediaTypes = std::move(typePatterns);
    request.filters.push_back(std::move(typed));
    return request;
}

Future<std::optional<std::string>> LinuxPicker::PickMedia(MediaKinds kinds, std::string title) {
    // The start folder is looked up inside the job, on the worker, not in the caller's frame.
    return Pick([kinds, title = std::move(title)] { return GalleryRequest(kinds, title, StartFolderFor(kinds)); });
}

Future<std::optional<std::string>> LinuxPicker::PickFile(std::vector<std::string> typePatterns) {
    return Pick([typePatterns = std::move(typePatterns)] { return FileRequest(typePatterns); });
}

Future<std::optional<std::string>> LinuxPicker::Pick(RequestMaker makeRequest) {
    Promise<std::optional<std::string>> promise;
    // GCancellable counts its references atomically, so both threads may hold it; only the worker uses it.
    const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), GObjectUnref());
    // Held weakly, so that a waiting promise does not keep the worker alive after the picker is
    // gone; cancelling then does nothing.
    promise.OnCancel([worker = std::weak_ptr(_worker), cancellable] {
        if (const auto alive = worker.lock()) alive->Invoke([cancellable] { g_cancellable_cancel(cancellable.get()); });
    });
    GLibWorker* worker = _worker.get(); // the jobs below run on it, so it outlives them
    _worker->Invoke([worker, choosers = _choosers, cancellable, makeRequest = std::move(makeRequest), promise] {
        const PickRequest request = makeRequest();
        // Promises are settled on the main thread, whichever chooser answered.
        const auto deliver = [promise](ChooserResult result) {
            MainThreadQueue::Instance().Post([promise, result = std::move(result)] { Deliver(promise, result); });
        };
        // The flag needs no lock, as it is read and written on the worker alone.
        if (choosers->portalMissing) return choosers->zenity.Open(*worker, request, cancellable.get(), deliver);
        choosers->portal.Open(*worker, request, cancellable.get(), [=](ChooserResult result) {
            // Only a missing portal leads to zenity. Cancelled and failed are final, so a user who
            // closes the portal's chooser is not shown a second one.
            if (result.outcome != ChooserOutcome::Unavailable) return deliver(std::move(result));
            Log::Info("[LinuxPicker] No desktop portal ({}); using zenity", result.reason);
            choosers->portalMissing = true;
            choosers->zenity.Open(*worker, request, cancellable.get(), deliver);
        });
    });
    return promise.GetFuture();
}

} // namespace Platform

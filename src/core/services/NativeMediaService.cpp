/*
 * Turns the answers of two system pickers into a path or nothing, and loads a picture or a frame
 * size from a local file. Both picks open their picker within the call itself and hand its future
 * to one shared coroutine, so no choice and an empty path end alike; an exception from the future
 * passes on to whoever awaits the task. The two file operations check the path first and turn a
 * std::exception from the decoder or reader into an empty answer.
 */
#include "core/services/NativeMediaService.h"

#include "platform/base/Log.h"
#include "platform/render/ImageDecoder.h"
#include "platform/video/VideoPropertiesReader.h"

#include <filesystem>

namespace Vesk::Services {

using Platform::Log::Info;

namespace {

// The error_code overload answers false for a path that cannot be examined instead of throwing,
// which matters because the callers ask before their try blocks begin.
bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

NativeMediaService::NativeMediaService(Platform::IGalleryPicker& galleryPicker, Platform::IFilePicker& filePicker)
    : _galleryPicker(galleryPicker), _filePicker(filePicker) {}

Platform::Task<std::optional<std::string>> NativeMediaService::PickFromGallery() {
    Info("[NativeMediaService] PickFromGallery");
    // The gallery's own title: an empty one.
    return AwaitChoice(_galleryPicker.PickMedia(Platform::MediaKinds::Image | Platform::MediaKinds::Video, ""));
}

Platform::Task<std::optional<std::string>> NativeMediaService::PickFromFiles() {
    Info("[NativeMediaService] PickFromFiles");
    return AwaitChoice(_filePicker.PickFile(GetFileTypesForPlatform()));
}

std::vector<std::string> NativeMediaService::GetFileTypesForPlatform() { return {"image/*", "video/*"}; }

// A coroutine of its own that holds only the future, so that a pick outlives nothing it refers to.
Platform::Task<std::optional<std::string>>
NativeMediaService::AwaitChoice(Platform::Future<std::optional<std::string>> choice) {
    std::optional<std::string> path = co_await choice;
    if (!path || path->empty()) {
        Info("[NativeMediaService] Operation cancelled");
        co_return std::nullopt;
    }
    Info("[NativeMediaService] File selected: {}", *path);
    co_return path;
}

// The path is taken by value, so the coroutine owns it while it is suspended and the caller's
// string may go.
Platform::Task<std::optional<Platform::Picture>> NativeMediaService::LoadImage(std::string filePath,
                                                                               int maxTextureSize) {
    if (!IsFile(filePath)) co_return std::nullopt;
    try {
        co_return co_await Platform::ImageDecoder::DecodeFileAsync(filePath, maxTextureSize);
    } catch (const std::exception&) {
        // The caller reports a picture that did not load; the reason is not its business.
        co_return std::nullopt;
    }
}

Platform::Task<VideoDimensions> NativeMediaService::GetCorrectedVideoDimensions(std::string filePath) {
    if (!IsFile(filePath)) co_return VideoDimensions{};
    try {
        co_return CorrectedDimensions(co_await Platform::VideoPropertiesReader::Read(filePath));
    } catch (const std::exception&) {
        co_return VideoDimensions{};
    }
}

VideoDimensions NativeMediaService::CorrectedDimensions(const Platform::VideoProperties& properties) {
    if (properties.width <= 0 || properties.height <= 0) return {};
    // A quarter turn swaps the sides: 1920x1080 at 90 degrees gives 1080x1920, while at 180 it
    // stays 1920x1080.
    if (properties.rotationDegrees == 90.0f || properties.rotationDegrees == 270.0f)
        return {properties.height, properties.width};
    return {properties.width, properties.height};
}

} // namespace Vesk::Services

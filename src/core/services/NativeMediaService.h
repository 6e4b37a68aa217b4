#pragma once

#include "core/services/VideoDimensions.h"
#include "platform/base/Task.h"
#include "platform/device/IFilePicker.h"
#include "platform/device/IGalleryPicker.h"
#include "platform/device/VideoProperties.h"
#include "platform/render/Picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Services {

// The user's way to a local photo or video: the system's gallery and file pickers, and the two local-file
// operations the gallery offers, loading a picture and reading a video's frame size. Holds no state between
// calls. Main thread only; every answer arrives on the main thread, and nothing here makes it wait.
class NativeMediaService {
public:
    static constexpr std::string_view Tag = "NativeMediaService";

    // Both pickers must outlive the service.
    NativeMediaService(Platform::IGalleryPicker& galleryPicker, Platform::IFilePicker& filePicker);

    // The path of one photo or video chosen in the gallery, or nothing when the user chose nothing (an empty
    // path counts as nothing). A picker that could not be shown fails the task with a PickerError.
    Platform::Task<std::optional<std::string>> PickFromGallery();
    // Likewise for one file chosen in the file picker.
    Platform::Task<std::optional<std::string>> PickFromFiles();

    // The picture, upright and no wider or taller than `maxTextureSize` (0 or less: no limit), decoded off
    // the main thread; nothing when there is no file at the path or it cannot be decoded.
    static Platform::Task<std::optional<Platform::Picture>> LoadImage(std::string filePath, int maxTextureSize);
    // The video's frame size as shown, read off the main thread; (0, 0) when there is no file at the path,
    // it cannot be read, or it gives no size.
    static Platform::Task<VideoDimensions> GetCorrectedVideoDimensions(std::string filePath);
    // The stored frame size, swapped for a video to be turned by exactly 90 or 270 degrees; (0, 0) when
    // either side is 0 or less.
    static VideoDimensions CorrectedDimensions(const Platform::VideoProperties& properties);

private:
    // The media types the file picker offers beside all files.
    static std::vector<std::string> GetFileTypesForPlatform();
    static Platform::Task<std::optional<std::string>> AwaitChoice(Platform::Future<std::optional<std::string>> choice);

    Platform::IGalleryPicker& _galleryPicker;
    Platform::IFilePicker& _filePicker;
};

} // namespace Vesk::Services

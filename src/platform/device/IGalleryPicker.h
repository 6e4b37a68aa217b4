#pragma once

#include "platform/base/Future.h"
#include "platform/device/MediaKinds.h"

#include <optional>
#include <string>

namespace Platform {

// The system's picker for the user's own photos and videos. Main thread only; the answer arrives on the main
// thread while the frame loop goes on.
class IGalleryPicker {
public:
    virtual ~IGalleryPicker() = default;

    // Lets the user choose one medium of the given kinds. The future gives the chosen file's path, or nothing
    // when the user left the picker without choosing; it fails with a PickerError when no picker could be
    // shown. An empty title leaves the picker's own. Dropping the awaiting task closes the picker.
    virtual Future<std::optional<std::string>> PickMedia(MediaKinds kinds, std::string title) = 0;
};

} // namespace Platform

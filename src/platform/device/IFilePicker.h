#pragma once

#include "platform/base/Future.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The system's picker for any file. Main thread only; the answer arrives on the main thread while the frame
// loop goes on.
class IFilePicker {
public:
    virtual ~IFilePicker() = default;

    // Lets the user choose one file. `typePatterns` are media types such as "image/*", offered as a filter
    // beside all files, which the picker shows first. The future gives the chosen file's path, or nothing when
    // the user left without choosing; it fails with a PickerError when no picker could be shown. Dropping the
    // awaiting task closes the picker.
    virtual Future<std::optional<std::string>> PickFile(std::vector<std::string> typePatterns) = 0;
};

} // namespace Platform

#pragma once

#include "status/volume/AndroidNativeVolumeService.h"

#include <memory>
#include <optional>

// The device's media volume for the app: one bridge, made on first use and kept, and fractions clamped before
// they reach it. Main thread.
class SystemVolumeAPI {
public:
    // The volume as a fraction 0 to 1; none when the device cannot be read.
    static std::optional<float> GetVolume();
    // Clamped to 0 to 1; `showUI` asks for the system's volume panel.
    static void SetVolume(float volume, bool showUI);
    static void ShowVolumeUI(bool show);
    static bool IsSupported() { return true; }

private:
    static AndroidNativeVolumeService& Service();

    static std::unique_ptr<AndroidNativeVolumeService> androidService;
};

/*
 * Keeps one shared volume service, created on first use, and forwards to it after bringing written
 * volumes into range.
 */
#include "status/volume/SystemVolumeAPI.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<AndroidNativeVolumeService> SystemVolumeAPI::androidService;

AndroidNativeVolumeService& SystemVolumeAPI::Service() {
    if (!androidService) androidService = std::make_unique<AndroidNativeVolumeService>();
    return *androidService;
}

std::optional<float> SystemVolumeAPI::GetVolume() { return Service().GetSystemVolume(); }

void SystemVolumeAPI::SetVolume(float volume, bool showUI) {
    // std::clamp would let a NaN through, and the service's conversion of it to an integer step
    // would be undefined.
    if (std::isnan(volume)) return;
    Service().SetSystemVolume(std::clamp(volume, 0.0f, 1.0f), showUI);
}

void SystemVolumeAPI::ShowVolumeUI(bool show) { Service().ShowVolumeUI(show); }

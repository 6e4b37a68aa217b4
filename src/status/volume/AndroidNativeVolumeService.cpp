/*
 * Reads and writes the media stream's volume through Android's AudioManager, which counts in whole
 * steps where callers use fractions. Both directions get the manager through `deviceAudio`, which
 * keeps it in a static shared by all instances. Java exceptions from the stream calls are caught
 * in the two public volume methods, so `GetDeviceMaxVolume` lets them through.
 */
#include "status/volume/AndroidNativeVolumeService.h"

#include "platform/base/Log.h"

#include <cmath>

int AndroidNativeVolumeService::STREAMMUSIC = 0;
const int AndroidNativeVolumeService::FLAGSHOWUI = 1;
Platform::JavaObject AndroidNativeVolumeService::audioManager;

namespace {

// Below a step by no more than this, a product of float fractions counts as that step.
constexpr double StepTolerance = 1e-4;

} // namespace

Platform::JavaObject AndroidNativeVolumeService::deviceAudio() {
    if (audioManager) return audioManager;
    try {
        auto& bridge = Platform::JavaBridge::Current();
        Platform::JavaObject activity = bridge.CurrentActivity();
        // The manager is kept for the whole process, so it comes from the application context,
        // which outlives a single activity.
        auto context = activity.Call<Platform::JavaObject>("getApplicationContext");
        // Read before the manager is stored: a failure here leaves `audioManager` empty, so
        // holding a manager means that the stream number has been read.
        STREAMMUSIC = bridge.FindClass("android.media.AudioManager").GetStatic<int>("STREAM_MUSIC");
        const auto name = bridge.FindClass("android.content.Context").GetStatic<std::string>("AUDIO_SERVICE");
        audioManager = context.Call<Platform::JavaObject>("getSystemService", name);
    } catch (const Platform::JavaException&) {
        audioManager.Reset();
    }
    if (audioManager)
        Platform::Log::Info("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
    else
        Platform::Log::Info("[AndroidNativeVolumeService] Could not read Audio Manager");
    return audioManager;
}

std::optional<int> AndroidNativeVolumeService::GetDeviceMaxVolume() {
    auto manager = deviceAudio();
    if (!manager) return std::nullopt;
    const int steps = manager.Call<int>("getStreamMaxVolume", STREAMMUSIC);
    // Keeps a zero out of the division in `GetSystemVolume`.
    if (steps <= 0) return std::nullopt;
    return steps;
}

std::optional<float> AndroidNativeVolumeService::GetSystemVolume() {
    try {
        auto manager = deviceAudio();
        if (!manager) return std::nullopt;
        const int volume = manager.Call<int>("getStreamVolume", STREAMMUSIC);
        const auto steps = GetDeviceMaxVolume();
        if (!steps) return std::nullopt;
        // Step 7 of 15 gives about 0.467.
        return static_cast<float>(static_cast<double>(volume) / *steps);
    } catch (const Platform::JavaException&) {
        // The device cannot be read now; the next poll tries again.
        return std::nullopt;
    }
}

void AndroidNativeVolumeService::SetSystemVolume(float volumeValue, bool showUI) {
    try {
        const auto steps = GetDeviceMaxVolume();
        if (!steps) return;
        // 0.7 as a float times 10 is just under 7, and floor alone would give 6; the tolerance
        // lifts it past 7 first.
        const int index = static_cast<int>(std::floor(*steps * static_cast<double>(volumeValue) + StepTolerance));
        // The static can be used directly: a step count exists only if `deviceAudio` has just
        // returned a manager.
        audioManager.Call("setStreamVolume", STREAMMUSIC, index, showUI ? FLAGSHOWUI : 0);
    } catch (const Platform::JavaException& failure) {
        Platform::Log::Debug("[AndroidNativeVolumeService] Volume not written: {}", failure.what());
    }
}

void AndroidNativeVolumeService::ShowVolumeUI(bool value) {
    try {
        // This goes to the activity itself, so it works without an audio manager.
        Platform::JavaBridge::Current().CurrentActivity().Call("SetupVolumeUI", value);
    } catch (const Platform::JavaException& failure) {
        Platform::Log::Warning("{}", failure.what());
    }
}

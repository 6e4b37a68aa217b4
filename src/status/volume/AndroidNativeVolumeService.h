#pragma once

#include "platform/device/JavaBridge.h"

#include <optional>

// The device's media volume, over the platform's Java bridge to the audio manager. The manager is looked up
// on first use and kept for the life of the process; while it cannot be had, each use looks again (and logs
// that it could not), reads give nothing and writes are dropped. Main thread.
class AndroidNativeVolumeService {
public:
    // The audio manager's stream of media, read when the manager is first obtained.
    static int STREAMMUSIC;
    // The audio manager's flag that shows the system's volume panel.
    static const int FLAGSHOWUI;

    // The stream volume as a fraction 0 to 1: none without a manager, when a read fails or the stream has no
    // steps.
    std::optional<float> GetSystemVolume();
    // Sets the stream to the whole step below `volumeValue` × the steps (0.5 of 15 is 7); a fraction whose
    // product is a whole step less a rounding error is that step (0.29 of 100 is 29). Dropped without a
    // manager, when the stream has no steps or the write fails.
    void SetSystemVolume(float volumeValue, bool showUI);
    void SetSystemVolume(float volumeValue) { SetSystemVolume(volumeValue, false); }
    // Asks the app's own activity to configure its volume controls; a failure is logged and goes no further.
    void ShowVolumeUI(bool value);

private:
    std::optional<int> GetDeviceMaxVolume();
    Platform::JavaObject deviceAudio();

    static Platform::JavaObject audioManager;
};

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace MultiMediaPlayer {

class VideoAudioPlayer;

// Keeps a separate sound track (the slave) in step with its video (the master): it starts both once both can
// play, holds the slave while the master does not play or has just begun a seek, re-seeks the slave when the
// two drift apart by more than the tolerance, and stops when the master finishes. The master switches it on
// and off (Player::SetSync), re-seeks it (Player::ReSync) and passes the user's pause and resume through
// bPause. Its step runs each frame after all per-frame work, while it is enabled. Timings are in real time
// since start-up, so they run on while the app's time is paused. Main thread only.
class PlaybackSync : public Platform::Component {
public:
    enum class State { Loading = 0, Playing = 1, Paused = 2, Finished = 3 };

    // Set in the scene.
    Platform::Ref<VideoAudioPlayer> videoPlayer;
    Platform::Ref<VideoAudioPlayer> audioPlayer;
    // Drift tolerance, in ms, per unit of the players' sync coefficients.
    float _toleranceMs = 30;
    // Keeps the slave muted for good; when false it is muted only around corrections.
    bool _muteSlaves = true;
    // Plays and pauses the master too.
    bool _masterControl = true;

    // Set by every readiness check; it never holds one back.
    bool bEnoughtBuffered = false;
    // The master's pause request.
    bool bPause = false;
    // Seconds after the master is first seen playing during which its seeking still holds the slave back.
    float maxSeekTime = 2;
    bool playerIsPlaying = false;
    double startPlayingTime = 0;
    // A re-sync to this many ms or fewer does not mute.
    float minMuteTime = 10;
    double lastSyncTimestamp = 0;
    // Quiet seconds after the last re-seek before the slave is heard again.
    float delay = 0.5f;

    State GetState() const { return _state; }
    // Re-seeks the slave, and waits for both to be ready again unless a pause is requested.
    void ReSync(float timeMs);
    void StartPlayHandler() { bPause = false; }
    void PausePlayHandler() { bPause = true; }
    bool IsLoading() const { return _state == State::Loading; }
    bool IsPlaying() const { return _state == State::Playing; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void StepLoading();
    void StepPlaying();
    void StepPaused();
    void StepFinished();
    void StartPlay();
    bool IsAllVideosLoaded();
    void SyncIfNeeded();
    void PauseSlave();
    static double Now();

    State _state = State::Loading;
};

} // namespace MultiMediaPlayer

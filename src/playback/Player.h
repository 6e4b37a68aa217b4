#pragma once

#include "media/MediaEnumerations.h"
#include "media/PlayerEnumerations.h"
#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace MultiMediaPlayer {

class PlaybackSync;

// What shows one medium: the theater drives videos, separate sound tracks and photos through this one
// interface. A player reports what happens to its medium through OnPlayerEvent, on the main thread, while it
// happens. It may be linked to a sync component that keeps a separate sound track in step with it (it is
// then that sync's master); the non-virtual operations below start, pause and re-seek the player together
// with its links. Times are float milliseconds, sizes integer pixels. Main thread only.
class Player : public Platform::Component {
public:
    // Raised by the concrete players; the theater subscribes one handler to each of its players.
    Platform::Event<MultiPlayerEventType, Error> OnPlayerEvent;
    // Set in the scene; either may be absent. Nothing enables the subtitle sync.
    Platform::Ref<PlaybackSync> audioPlaybackSync;
    Platform::Ref<PlaybackSync> subtitlesPlaybackSync;

    // The frame packing the picture is shown with; the theater sets it before each open.
    virtual Vesk::Data::StereoPacking GetStereoPacking() const { return stereoPacking; }
    virtual void SetStereoPacking(Vesk::Data::StereoPacking packing) { stereoPacking = packing; }
    // This player's weight in the drift tolerance of a sync.
    virtual float SyncTimeCoefficient() const { return 1.0f; }
    virtual bool CanPlaySubtitles() const { return false; }
    virtual std::string GetSubtitleText() const { return {}; }

    // Starts opening the medium at an absolute path or URL; false when the open was refused, with `error`
    // saying why (the caller presets it to None). Failures found later arrive as events. With `autoPlay`,
    // the player starts playing by itself once it can.
    virtual bool TryToOpenVideoFromFile(const std::string& filePath, Error& error, bool autoPlay) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void CloseVideo() = 0;
    virtual void Seek(float timeMs) = 0;
    // To the nearest key frame.
    virtual void SeekFast(float timeMs) = 0;
    // Back to the start, pausing first when `pause` is true.
    virtual void Rewind(bool pause) = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsSeeking() const = 0;
    virtual bool IsBuffering() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsFinished() const = 0;
    // The opened medium is ready to play.
    virtual bool CanPlay() const = 0;
    virtual float GetCurrentTimeMs() const = 0;
    virtual float GetVideoDurationMs() const = 0;
    // 0 while unknown.
    virtual int GetVideoWidth() const = 0;
    virtual int GetVideoHeight() const = 0;
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void MuteAudio(bool mute) = 0;
    virtual bool IsMuted() const = 0;
    virtual int GetCurrentAudioTrack() const = 0;
    virtual void SetAudioTrack(int index) = 0;
    virtual int GetAudioTrackCount() const = 0;
    // The display name of a track.
    virtual std::string GetAudioTrackId(int index) const = 0;
    // A text for the code, for log lines.
    virtual std::string GetErrorMessage(Error error) const = 0;

    // The audio sync is on, or the subtitle sync is.
    bool IsSync() const;
    // No audio sync, or it is not loading, or it is off.
    bool IsSynced() const;
    // Switches the audio sync on (from the start of the medium, unpaused) or off.
    void SetSync(bool syncEnable);
    // Re-seeks the syncs that are on.
    void ReSync(float timeMs);
    // Resumes at the end of this frame: the player itself when no audio sync is on, else the sync starts the
    // pair itself once the pause request is lifted.
    void SyncStartPlayHandler();
    void SyncPausePlayHandler();
    bool EnableSubtitles(const std::string& filePath);
    void DisableSubtitles();

protected:
    virtual void DisableSubtitlesInternal() {}
    virtual bool EnableSubtitlesInternal(const std::string& /*filePath*/) { return false; }
    void TryInvokeEvent(MultiPlayerEventType type, Error error) { OnPlayerEvent.Invoke(type, error); }

    Vesk::Data::StereoPacking stereoPacking = Vesk::Data::StereoPacking::Mono;

private:
    Platform::Task<> WaitAndStartPlay();
    static bool IsOn(const Platform::Ref<PlaybackSync>& sync);
};

} // namespace MultiMediaPlayer

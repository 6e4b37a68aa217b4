#pragma once

#include "platform/base/Event.h"
#include "platform/video/AudioTrack.h"
#include "platform/video/SoundBlock.h"
#include "platform/video/VideoEvent.h"
#include "platform/video/VideoFrame.h"
#include "platform/video/VideoPlayState.h"
#include "platform/video/VideoStereoPacking.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class VideoSession;
class SubtitleTrack;
enum class SessionReport;

// Whether an open starts playing by itself once the medium is ready.
enum class OpenPlay { Paused, AtOnce };

struct VideoDecoderSettings {
    DecoderRole role = DecoderRole::Picture;
    // A server that sends no byte for this long, in seconds, fails the medium with LoadFailed.
    double silenceLimitSeconds = 20;
    // When set, the sound goes here in place of the system's output; empty by default.
    SoundTap soundTap;
};

// Plays one medium at a time: a local file or an http(s) URL, with its picture handed to a mesh binding
// (VideoMeshBinding) as YUV planes and its sound to the system's output, or played silently at the right
// speed where there is none. Times are in seconds; sizes in pixels.
//
// All of it runs on the main thread and returns at once: opening, seeking and closing happen on the decoder's
// own threads. What happens to the medium arrives through `events`, always from a job of the main-thread queue
// and never from inside a call; the events belong to one open, so none arrives after Close or the next Open.
// The state machine is described at VideoPlayState.
class VideoDecoder {
public:
    explicit VideoDecoder(VideoDecoderSettings settings = {});
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Event<VideoEventType, VideoError> events;

    // Closes the current medium and opens the one at `address`: an absolute path, a file URL or an http(s)
    // URL. False when the address is refused (another scheme, a device, a pipe, no such file); a failure found
    // later arrives as an Error event.
    bool Open(std::string_view address, OpenPlay play);
    void Close();

    void Play();
    void Pause();
    // Pauses and goes back to the start.
    void Stop() { Rewind(RewindPause::Pause); }
    // Back to the start, pausing first when asked. Right after the opening, before anything was sought and
    // within FreeRewindSeconds of the start, the medium counts as at the start: nothing is done, so no sound
    // is heard twice.
    void Rewind(RewindPause pause);
    static constexpr double FreeRewindSeconds = 0.5;
    // Seeks in quick succession collapse into the last. A key-frame seek while playing lets the clock run on:
    // the position moves on while it is under way, and the seek aims at where the medium is by the time it is
    // made. A finished medium asked to seek to its end, or past it, stays finished.
    void Seek(double seconds, SeekAccuracy accuracy);

    VideoPlayState State() const { return _state; }
    bool IsPlaying() const { return _state == VideoPlayState::Playing; }
    bool IsPaused() const { return _state == VideoPlayState::Paused; }
    bool IsFinished() const { return _state == VideoPlayState::Finished; }
    bool IsSeeking() const { return _seeking; }
    // Opening, or waiting for the network.
    bool IsBuffering() const { return _state == VideoPlayState::Opening || _stalled; }
    bool CanPlay() const;

    double Position() const;
    double Duration() const;
    // The size the picture is shown at, after its pixel aspect and turn; 0 while unknown.
    int Width() const;
    int Height() const;

    // 0 to 1; kept across opens, like the muting.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    const std::vector<AudioTrack>& AudioTracks() const;
    // The index of the playing track, -1 when there is none.
    int ActiveAudioTrack() const;
    // Ignored for an index out of range.
    void SetAudioTrack(int index);

    // Subtitles from a file or URL, which may differ from the medium's; they are timed by its position and
    // go with it at Close. False when the address is refused or no medium is open.
    bool EnableSubtitles(std::string_view address);
    void DisableSubtitles();
    // The text to show now; empty when none is.
    std::string SubtitleText() const;

    // The newest frame when it is newer than `serial`, which then becomes its number; for the mesh binding.
    std::optional<VideoFrame> TakeFrame(unsigned long& serial);
    // The format of the frames since the first of this open arrived.
    std::optional<VideoFrameFormat> FrameFormat() const;
    // The packing the medium says it has, else that of the hints.
    VideoStereoPacking DetectedStereoPacking() const;

    const VideoMediaHints& Hints() const { return _hints; }
    void SetHints(VideoMediaHints hints) { _hints = hints; }

    static std::string_view ErrorText(VideoError error) { return VideoErrorText(error); }

private:
    struct Inbox;
    void OnReport(unsigned long generation, SessionReport report, VideoError error);
    void OnReady();
    // Emits unless a handler opened or closed meanwhile; false then.
    bool Emit(VideoEventType type, VideoError error = VideoError::None);
    void Queue(VideoEventType type);
    // Takes note of a new picture size; true when it is new.
    bool CheckResolution();

    const VideoDecoderSettings _settings;
    std::shared_ptr<Inbox> _inbox;
    std::shared_ptr<VideoSession> _session;
    std::unique_ptr<SubtitleTrack> _subtitles;
    unsigned long _generation = 0;
    VideoPlayState _state = VideoPlayState::Closed;
    bool _playWanted = false;
    bool _started = false;
    bool _stalled = false;
    bool _seeking = false;
    bool _soughtSinceOpen = false;
    double _seekTarget = 0;
    bool _seekRunsOn = false;
    double _seekRequestedAt = 0;
    int _reportedWidth = 0;
    int _reportedHeight = 0;
    float _volume = 1;
    bool _muted = false;
    VideoMediaHints _hints;
    std::vector<AudioTrack> _tracks;
    int _activeTrack = -1;
    double _duration = 0;
};

} // namespace Platform

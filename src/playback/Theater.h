#pragma once

#include "media/MediaEnumerations.h"
#include "media/PlayerEnumerations.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "playback/PhotoPlayer.h"
#include "playback/Player.h"
#include "playback/VideoAudioPlayer.h"

#include <optional>
#include <string>
#include <string_view>

// Plays one medium at a time through three players set in the scene: the video player for a video's picture
// and sound, a second video player for a separate sound track, and the photo player. It opens a medium,
// decides when its content is ready (the player's first-frame event, or a fallback when that never comes),
// jumps then to a pending position, keeps a loading flag, sorts failures into the classes the user is told
// about, seeks, pauses, resumes and reports progress. It knows nothing of models or signals: its mediator
// calls it and listens to its four events, which are raised synchronously.
//
//   idle    --Play, open accepted-->  opening  --content ready-->  playing
//   opening, playing --Close, end, refused open or failure--> idle
//
// Times are float milliseconds; the fallback's wait is real time since start-up. Main thread only.
class Theater : public Platform::Component {
public:
    // Set in the scene.
    Platform::Ref<MultiMediaPlayer::VideoAudioPlayer> videoPlayer;
    Platform::Ref<MultiMediaPlayer::VideoAudioPlayer> audioPlayer;
    Platform::Ref<MultiMediaPlayer::PhotoPlayer> photoPlayer;

    // How long a video must look played, in seconds, before the fallback takes its content as ready.
    static constexpr double FirstFrameFallbackSeconds = 0.5;

    Platform::Event<> OnPlaybackStarted;
    Platform::Event<> OnPlaybackFinished;
    Platform::Event<MultiMediaPlayer::PlaybackErrorType> OnPlaybackError;
    Platform::Event<int, int> OnResolutionChanged;

    // The position, in ms, to jump to when the content of this medium is ready; a quality switch sets it.
    // 1 ms or more survives the next Play; it is dropped by Close.
    float PendingSeekMs = 0;

    // Opens and plays a medium, with its separate sound track when `audioUrl` holds one.
    void Play(const std::string& mediaUrl, const std::optional<std::string>& audioUrl, bool isImage,
              Vesk::Data::StereoPacking stereoPacking, float startTimeMs);
    void Close();
    void TogglePlayPause();
    // An exact seek, despite the name.
    void SeekFast(float timeMs);
    void SeekFast01(float progress);
    void SetVolume(float volume, bool mute);

    // Not loading, and the current player plays and is not paused.
    bool IsPlaying() const;
    bool IsLoading() const { return _isLoading; }
    bool HasValidMediaSource() const { return _hasValidMediaSource; }
    // The position as a fraction 0 to 1.
    float Progress() const;
    float CurrentTimeMs() const;
    float DurationMs() const;
    MultiMediaPlayer::Player* CurrentPlayer() const { return currentPlayer.Get(); }

    // Sorts a failure of the current medium into what the user is told.
    MultiMediaPlayer::PlaybackErrorType CategorizeError(MultiMediaPlayer::Error error) const;
    // Neither an http:// nor an https:// address.
    static bool IsLocalFile(std::string_view path);

protected:
    void Start() override;
    void Update() override;

private:
    enum class Sender { Current, Other };

    void OpenSource(const std::string& mediaUrl, const std::optional<std::string>& audioUrl, bool isImage);
    void CloseUnused(bool isImage, bool hasAudio);
    void TriggerContentReady();
    void CheckFirstFrameReadyFallback();
    void UpdateLoadingState();
    void PlayerEventHandler(const MultiMediaPlayer::Player& sender, MultiMediaPlayer::MultiPlayerEventType type,
                            MultiMediaPlayer::Error error);
    void InvokeResolutionChanged();
    void Resume();
    void Pause();
    static void SetObjectActive(MultiMediaPlayer::Player* player, bool active);

    Platform::Ref<MultiMediaPlayer::Player> currentPlayer;
    bool _hasValidMediaSource = false;
    std::string currentMediaUrl;
    bool isStalled = false;
    bool isSeeking = false;
    bool isFirstFrameReady = false;
    bool hasTriggeredContentReceived = false;
    double firstPlaybackDetectedTime = -1;
    bool _isLoading = false;
    // Counts opens and closes, so that an open learns whether a handler closed or reopened from inside it.
    unsigned long _openSerial = 0;
};

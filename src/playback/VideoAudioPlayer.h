#pragma once

#include "platform/scene/Ref.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoMeshBinding.h"
#include "playback/Player.h"

#include <memory>

namespace MultiMediaPlayer {

// The player over a video decoder: the main video, whose picture the mesh binding puts on the display, or a
// separate sound track, which needs no binding. It converts the decoder's seconds into milliseconds, turns a
// refused open into LoadFailed, hands the stereo packing to the binding and the decoder's hints, and passes
// the decoder's events on unchanged; everything else goes straight to the decoder.
//
// The decoder's play state, times and seeks exist only while a medium is open: before that the times read
// 0, the duration 1 ms, the size 0 × 0, every state query false, and seeks do nothing. Main thread only.
class VideoAudioPlayer : public Player {
public:
    // Set in the scene. The decoder is shared with the mesh binding, which draws from it.
    std::shared_ptr<Platform::VideoDecoder> player;
    // May be absent (the sound-track player has none).
    Platform::Ref<Platform::VideoMeshBinding> meshBinding;

    // The scene's wiring of the decoder's events to PlayerEventsHandler; without it the player reports
    // nothing, and the theater falls back to watching the picture for its first frame.
    void ListenToDecoder();
    void PlayerEventsHandler(Platform::VideoEventType type, Platform::VideoError error);

    Vesk::Data::StereoPacking GetStereoPacking() const override;
    void SetStereoPacking(Vesk::Data::StereoPacking packing) override;
    bool CanPlaySubtitles() const override { return true; }
    std::string GetSubtitleText() const override;

    bool TryToOpenVideoFromFile(const std::string& filePath, Error& error, bool autoPlay) override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    void CloseVideo() override;
    void Seek(float timeMs) override;
    void SeekFast(float timeMs) override;
    void Rewind(bool pause) override;
    bool IsPlaying() const override;
    bool IsSeeking() const override;
    bool IsBuffering() const override;
    bool IsPaused() const override;
    bool IsFinished() const override;
    bool CanPlay() const override;
    float GetCurrentTimeMs() const override;
    float GetVideoDurationMs() const override;
    int GetVideoWidth() const override;
    int GetVideoHeight() const override;
    float GetVolume() const override;
    void SetVolume(float volume) override;
    void MuteAudio(bool mute) override;
    bool IsMuted() const override;
    int GetCurrentAudioTrack() const override;
    void SetAudioTrack(int index) override;
    int GetAudioTrackCount() const override;
    std::string GetAudioTrackId(int index) const override;
    std::string GetErrorMessage(Error error) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DisableSubtitlesInternal() override;
    bool EnableSubtitlesInternal(const std::string& filePath) override;

private:
    // A medium is open: its play state, times, size and seeks can be asked for.
    const Platform::VideoDecoder* OpenDecoder() const;
    Platform::VideoDecoder* OpenDecoder();
    static Vesk::Data::StereoPacking FromDecoder(Platform::VideoStereoPacking packing);
};

} // namespace MultiMediaPlayer

#pragma once

#include "platform/base/Task.h"
#include "platform/render/Picture.h"
#include "platform/render/Texture.h"
#include "playback/Player.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MultiMediaPlayer {

// The player of still pictures. It loads a picture, from a local file or an http(s) URL, into MediaTexture
// and reports its size and its first frame through the usual player events, so that the theater opens a
// photo as it opens a video. It draws nothing itself: the photo display shows MediaTexture. Decoding runs off
// the main thread; the routines that wait for it run on this player's object, so an open or a close
// abandons a load still under way. Main thread only.
class PhotoPlayer : public Player {
public:
    // The picture, owned here alone; none after a stop, a pause or a close.
    const std::shared_ptr<Platform::Texture>& MediaTexture() const { return _mediaTexture; }

    bool TryToOpenVideoFromFile(const std::string& filePath, Error& error, bool autoPlay) override;
    void Play() override {}
    void Stop() override;
    void Pause() override { Stop(); }
    void CloseVideo() override;
    void Seek(float) override {}
    void SeekFast(float) override {}
    void Rewind(bool) override {}
    bool IsPlaying() const override { return isPlaying; }
    bool IsSeeking() const override { return false; }
    bool IsBuffering() const override { return !isPlaying; }
    bool IsPaused() const override { return false; }
    bool IsFinished() const override { return false; }
    bool CanPlay() const override { return true; }
    float GetCurrentTimeMs() const override { return 0; }
    float GetVideoDurationMs() const override { return 0; }
    int GetVideoWidth() const override { return width; }
    int GetVideoHeight() const override { return height; }
    float GetVolume() const override { return volume; }
    void SetVolume(float value) override { volume = value; }
    void MuteAudio(bool mute) override { muted = mute; }
    bool IsMuted() const override { return muted; }
    int GetCurrentAudioTrack() const override { return 0; }
    void SetAudioTrack(int) override {}
    int GetAudioTrackCount() const override { return 1; }
    std::string GetAudioTrackId(int) const override { return {}; }
    std::string GetErrorMessage(Error) const override { return {}; }

    // An http:// or https:// address, in any letter case.
    static bool IsUrl(std::string_view path);

private:
    Platform::Task<> LoadImage(std::string path);
    Platform::Task<> LoadImageFromUrl(std::string url);
    Platform::Task<> LoadImageFromFile(std::string filePath);
    Platform::Task<> CreateTextureFromBytes(std::vector<std::uint8_t> data);
    // Makes the picture's mip levels on a worker and uploads it and them in bands, a few megabytes a frame, so
    // that no frame stalls on a large photo; the picture shows once every level is up.
    Platform::Task<> SetLoadedTexture(Platform::Picture image);
    void OnImageLoaded();
    void OnError();

    float volume = 0;
    bool muted = false;
    // The size of the picture of this open, 0 until it loaded.
    int width = 0;
    int height = 0;
    // A picture has loaded since the last open.
    bool isPlaying = false;
    std::shared_ptr<Platform::Texture> _mediaTexture;
};

} // namespace MultiMediaPlayer

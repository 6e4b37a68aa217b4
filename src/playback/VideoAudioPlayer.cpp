/*
 * Implements the player interface on top of a platform video decoder, converting between float
 * milliseconds and the decoder's seconds and between the app's enums and the platform's. Commands
 * go to the decoder whenever there is one, while seeks and playback state go through OpenDecoder,
 * which yields null for a closed decoder, so those queries fall back to fixed values. Decoder
 * events are passed on synchronously through OnPlayerEvent.
 */
#include "playback/VideoAudioPlayer.h"

namespace MultiMediaPlayer {

using Platform::VideoDecoder;
using Vesk::Data::StereoPacking;

namespace {

// 1500 ms becomes 1.5 s; the division is done in double so that it adds no float rounding of its
// own.
double ToSeconds(float timeMs) { return static_cast<double>(timeMs) / 1000.0; }
float ToMilliseconds(double seconds) { return static_cast<float>(seconds * 1000.0); }

} // namespace

void VideoAudioPlayer::ListenToDecoder() {
    if (!player) return;
    // Captured weakly, because a strong pointer held by the decoder's own handler would keep this
    // component alive. Locking it in the handler keeps the component alive until the event has
    // been dealt with.
    std::weak_ptr<VideoAudioPlayer> self = std::static_pointer_cast<VideoAudioPlayer>(shared_from_this());
    player->events.Add(self, [self](Platform::VideoEventType type, Platform::VideoError error) {
        if (auto alive = self.lock()) alive->PlayerEventsHandler(type, error);
    });
}

void VideoAudioPlayer::PlayerEventsHandler(Platform::VideoEventType type, Platform::VideoError error) {
    // The numbers are carried over unchanged, so the app's event and error enums must stay
    // numbered like the platform's.
    OnPlayerEvent.Invoke(static_cast<MultiPlayerEventType>(type), static_cast<Error>(error));
}

const VideoDecoder* VideoAudioPlayer::OpenDecoder() const {
    // Tells an existing decoder from one with a medium: a closed decoder counts as none here.
    return player && player->State() != Platform::VideoPlayState::Closed ? player.get() : nullptr;
}

VideoDecoder* VideoAudioPlayer::OpenDecoder() {
    return player && player->State() != Platform::VideoPlayState::Closed ? player.get() : nullptr;
}

StereoPacking VideoAudioPlayer::FromDecoder(Platform::VideoStereoPacking packing) {
    switch (packing) {
    case Platform::VideoStereoPacking::TopBottom: return StereoPacking::TopBottom;
    case Platform::VideoStereoPacking::LeftRight: return StereoPacking::LeftRight;
    default: return StereoPacking::Mono;
    }
}

// The mesh binding decides when there is one: its override first, else what the decoder detected
// in the picture. Without a binding, the packing last put into the decoder's hints is returned.
StereoPacking VideoAudioPlayer::GetStereoPacking() const {
    if (!player) return StereoPacking::Mono;
    if (const auto* binding = meshBinding.Get()) {
        if (binding->PackingChoice() == Platform::StereoPackingChoice::Override)
            return FromDecoder(binding->OverridePacking());
        // Before the first frame there is no picture whose packing could be told.
        if (!player->FrameFormat()) return StereoPacking::Mono;
        return FromDecoder(player->DetectedStereoPacking());
    }
    return FromDecoder(player->Hints().stereoPacking);
}

void VideoAudioPlayer::SetStereoPacking(StereoPacking packing) {
    // The app's packing numbers are the decoder's.
    const auto decoderPacking = static_cast<Platform::VideoStereoPacking>(packing);
    // Written to both places GetStereoPacking may read from, the binding and the hints, so the
    // choice holds with or without a mesh.
    if (auto* binding = meshBinding.Get()) {
        binding->SetPackingChoice(Platform::StereoPackingChoice::Override);
        binding->SetOverridePacking(decoderPacking);
        binding->ForceUpdate();
    }
    if (player) {
        // The hints are copied, changed in one field and written back, which keeps the other
        // hints.
        Platform::VideoMediaHints hints = player->Hints();
        hints.stereoPacking = decoderPacking;
        player->SetHints(hints);
    }
}

std::string VideoAudioPlayer::GetSubtitleText() const { return player ? player->SubtitleText() : std::string(); }

void VideoAudioPlayer::DisableSubtitlesInternal() {
    if (player) player->DisableSubtitles();
}

bool VideoAudioPlayer::EnableSubtitlesInternal(const std::string& filePath) {
    return player && player->EnableSubtitles(filePath);
}

bool VideoAudioPlayer::TryToOpenVideoFromFile(const std::string& filePath, Error& error, bool autoPlay) {
    const bool opened =
        player && player->Open(filePath, autoPlay ? Platform::OpenPlay::AtOnce : Platform::OpenPlay::Paused);
    // Overwrites whatever the caller had put in. A missing decoder and a refused open both come
    // out as LoadFailed.
    error = opened ? Error::None : Error::LoadFailed;
    return opened;
}

void VideoAudioPlayer::Play() {
    if (player) player->Play();
}

void VideoAudioPlayer::Stop() {
    if (player) player->Stop();
}

void VideoAudioPlayer::Pause() {
    if (player) player->Pause();
}

void VideoAudioPlayer::CloseVideo() {
    if (player) player->Close();
}

void VideoAudioPlayer::Seek(float timeMs) {
    // Without an open medium the seek is dropped, not kept for the next open.
    if (auto* decoder = OpenDecoder()) decoder->Seek(ToSeconds(timeMs), Platform::SeekAccuracy::Exact);
}

void VideoAudioPlayer::SeekFast(float timeMs) {
    if (auto* decoder = OpenDecoder()) decoder->Seek(ToSeconds(timeMs), Platform::SeekAccuracy::KeyFrame);
}

void VideoAudioPlayer::Rewind(bool pause) {
    if (player) player->Rewind(pause ? Platform::RewindPause::Pause : Platform::RewindPause::Keep);
}

// This and the state queries below answer false while no medium is open.
bool VideoAudioPlayer::IsPlaying() const { return OpenDecoder() && OpenDecoder()->IsPlaying(); }
bool VideoAudioPlayer::IsSeeking() const { return OpenDecoder() && OpenDecoder()->IsSeeking(); }
bool VideoAudioPlayer::IsBuffering() const { return OpenDecoder() && OpenDecoder()->IsBuffering(); }
bool VideoAudioPlayer::IsPaused() const { return OpenDecoder() && OpenDecoder()->IsPaused(); }
bool VideoAudioPlayer::IsFinished() const { return OpenDecoder() && OpenDecoder()->IsFinished(); }
bool VideoAudioPlayer::CanPlay() const { return OpenDecoder() && OpenDecoder()->CanPlay(); }

float VideoAudioPlayer::GetCurrentTimeMs() const {
    return OpenDecoder() ? ToMilliseconds(OpenDecoder()->Position()) : 0.0f;
}

float VideoAudioPlayer::GetVideoDurationMs() const {
    // 1 instead of 0 without a medium, so that dividing the position by it gives 0 / 1 = 0 rather
    // than NaN.
    return OpenDecoder() ? ToMilliseconds(OpenDecoder()->Duration()) : 1.0f;
}

int VideoAudioPlayer::GetVideoWidth() const { return OpenDecoder() ? OpenDecoder()->Width() : 0; }
int VideoAudioPlayer::GetVideoHeight() const { return OpenDecoder() ? OpenDecoder()->Height() : 0; }

// The decoder keeps volume and muting across opens, so they are passed on whether or not a medium is open:
// a sound track muted before its first open stays muted.
float VideoAudioPlayer::GetVolume() const { return player ? player->Volume() : 0.0f; }

void VideoAudioPlayer::SetVolume(float volume) {
    if (player) player->SetVolume(volume);
}

void VideoAudioPlayer::MuteAudio(bool mute) {
    if (player) player->SetMuted(mute);
}

bool VideoAudioPlayer::IsMuted() const { return player && player->IsMuted(); }

int VideoAudioPlayer::GetCurrentAudioTrack() const {
    if (!player) return 0;
    const int active = player->ActiveAudioTrack();
    // An active index outside the list, such as a negative one, is reported as track 0, so 0 is
    // also the answer when there are no tracks.
    return active >= 0 && active < GetAudioTrackCount() ? active : 0;
}

void VideoAudioPlayer::SetAudioTrack(int index) {
    // An index out of range is ignored and the current track stays.
    if (player && index >= 0 && index < GetAudioTrackCount()) player->SetAudioTrack(index);
}

int VideoAudioPlayer::GetAudioTrackCount() const { return player ? static_cast<int>(player->AudioTracks().size()) : 0; }

std::string VideoAudioPlayer::GetAudioTrackId(int index) const {
    // The range is checked before the list is indexed; a bad index gives an empty name.
    if (!player || index < 0 || index >= GetAudioTrackCount()) return {};
    return player->AudioTracks()[static_cast<size_t>(index)].name;
}

std::string VideoAudioPlayer::GetErrorMessage(Error error) const {
    // The text comes from a static lookup, so it is available without a decoder.
    return std::string(VideoDecoder::ErrorText(static_cast<Platform::VideoError>(error)));
}

void VideoAudioPlayer::OnEnable() {
    // The mesh binding follows this component's enabled state, so a player whose object the
    // theater deactivates stops driving its mesh.
    if (auto* binding = meshBinding.Get()) binding->SetEnabled(true);
}

void VideoAudioPlayer::OnDisable() {
    if (auto* binding = meshBinding.Get()) binding->SetEnabled(false);
}

} // namespace MultiMediaPlayer

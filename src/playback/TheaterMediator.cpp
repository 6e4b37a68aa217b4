#include "playback/TheaterMediator.h"

#include "platform/base/Log.h"
#include "platform/net/Uri.h"

#include <string>

using MultiMediaPlayer::PlaybackErrorType;
using Vesk::Models::PlayerModel;
namespace Events = Vesk::Events;

void TheaterMediator::OnCreated() {
    ControlBehaviour::OnCreated();
    if (Theater* show = theater.Get()) {
        std::weak_ptr<const void> owner = weak_from_this();
        show->OnPlaybackStarted.Add(owner, [this] { HandlePlaybackStarted(); });
        show->OnPlaybackFinished.Add(owner, [this] { HandlePlaybackFinished(); });
        show->OnPlaybackError.Add(owner, [this](PlaybackErrorType type) { HandlePlaybackError(type); });
        show->OnResolutionChanged.Add(owner, [this](int width, int height) { HandleResolutionChanged(width, height); });
    }
    On<Events::NavigateHome>(&TheaterMediator::EndShow);
    On<PlayerModel::PlaybackFailed>(&TheaterMediator::EndShow);
    On<Events::TogglePlayPause>(&TheaterMediator::TogglePlayPause);
    On<Events::SeekTo>(&TheaterMediator::Seek);
    On<Events::SelectMediaQuality>(&TheaterMediator::SwitchQuality);
    On<Vesk::Models::VolumeChanged>(&TheaterMediator::ApplyVolume);
}

void TheaterMediator::Start() { On<PlayerModel::MediaChanged>(&TheaterMediator::LoadMedia); }

void TheaterMediator::Log(std::string_view message) { Platform::Log::Info("[TheaterMediator] {}", message); }

void TheaterMediator::LoadMedia() {
    Theater* show = theater.Get();
    if (!_playerModel->HasMedia()) {
        if (show) show->Close();
        _displayModel->IsDisplayEnabled = false;
        _theaterModel->SetPlaybackLoading(false);
        return;
    }
    Log("LoadMedia: " + Platform::Uri::ForLog(_playerModel->CurrentMediaUrl()));
    // A position kept for the last medium's quality switch is no position in this one.
    if (show) show->PendingSeekMs = 0;
    const auto& sources = _playerModel->CurrentMedia().sources;
    if (_playerModel->IsLocalFile() || (sources && !sources->empty())) {
        StartShow();
        return;
    }
    _playerModel->SetPlaybackFailed(PlaybackErrorType::FileNotFound);
    _theaterModel->SetPlaybackLoading(false);
}

void TheaterMediator::StartShow() {
    _displayModel->IsDisplayEnabled = true;
    _theaterModel->SetPlaybackLoading(true);
    if (Theater* show = theater.Get())
        show->Play(_playerModel->CurrentMediaUrl(), _playerModel->CurrentAudioUrl(),
                   _playerModel->CurrentMedia().type == Vesk::Data::MediaType::Image, _displayModel->StereoPacking(),
                   0);
}

void TheaterMediator::EndShow() {
    if (Theater* show = theater.Get()) show->Close();
    _displayModel->IsDisplayEnabled = false;
    _playerModel->ClearMedia();
    _theaterModel->SetPlaybackLoading(false);
}

void TheaterMediator::SwitchQuality(const Events::SelectMediaQuality& request) {
    Log("SwitchQuality: " + std::to_string(request.quality));
    if (Theater* show = theater.Get()) {
        // A second switch before the first one's content is ready keeps the position of the first: the new
        // source is still at its start.
        if (show->PendingSeekMs < 1) show->PendingSeekMs = show->CurrentTimeMs();
    }
    _playerModel->SelectQuality(request.quality);
    StartShow();
}

void TheaterMediator::TogglePlayPause() {
    if (Theater* show = theater.Get()) show->TogglePlayPause();
}

void TheaterMediator::Seek(const Events::SeekTo& request) {
    if (Theater* show = theater.Get()) show->SeekFast(request.time * show->DurationMs());
}

void TheaterMediator::HandlePlaybackStarted() {
    _playerModel->SetPlaybackSuccess();
    _theaterModel->SetPlaybackLoading(false);
    Emit<Events::PlaybackStarted>();
}

void TheaterMediator::HandlePlaybackFinished() {
    _playerModel->SetPlaybackEnded();
    Emit<Events::PlaybackFinished>();
}

void TheaterMediator::HandlePlaybackError(PlaybackErrorType errorType) {
    _playerModel->MarkCurrentSourceError();
    _playerModel->SetPlaybackFailed(errorType);
    _theaterModel->SetPlaybackLoading(false);
    Emit(Events::PlaybackError{errorType});
}

void TheaterMediator::HandleResolutionChanged(int playerWidth, int playerHeight) {
    if (!_playerModel->HasMedia()) return;
    const auto& sources = _playerModel->CurrentMedia().sources;
    const std::int32_t quality = _playerModel->CurrentQualityLevel();
    if (!sources || quality < 0 || quality >= static_cast<std::int32_t>(sources->size())) return;
    // The size the source declares wins over the decoder's.
    const auto& source = (*sources)[static_cast<size_t>(quality)];
    const std::int32_t width = source.width > 0 ? source.width : playerWidth;
    const std::int32_t height = source.height > 0 ? source.height : playerHeight;
    _playerModel->FrameWidth = width;
    _playerModel->FrameHeight = height;
    Emit(Events::PlayerContentResolutionChanged{width, height});
}

void TheaterMediator::SyncPlayerModel() {
    const Theater* show = theater.Get();
    if (!show) return;
    _playerModel->IsLoading = show->IsLoading();
    _playerModel->IsPlaying = show->IsActiveAndEnabled() && show->IsPlaying();
    _playerModel->PlaybackProgress = show->Progress();
    _playerModel->CurrentTimeMs = show->CurrentTimeMs();
    _playerModel->DurationMs = show->DurationMs();
}

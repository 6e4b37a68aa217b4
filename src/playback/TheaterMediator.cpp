/*
 * Translates app signals into theater calls and theater events into model changes and signals. A
 * new medium or a quality switch leads to StartShow, which raises the loading state; the started,
 * error and end-of-show handlers lower it again. The position to resume at travels in the
 * theater's PendingSeekMs, not in the arguments of Play, so the order in which it is written and a
 * show is started matters.
 */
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
        // The handlers capture a bare this, so the weak pointer is handed over as their owner to
        // tie them to this component's lifetime.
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
    // A change to no medium only shuts the show down and is not treated as a failure.
    if (!playerModel->HasMedia()) {
        if (show) show->Close();
        displayModel->IsDisplayEnabled = false;
        theaterModel->SetPlaybackLoading(false);
        return;
    }
    Log("LoadMedia: " + Platform::Uri::ForLog(playerModel->CurrentMediaUrl()));
    // A position kept for the last medium's quality switch is no position in this one.
    if (show) show->PendingSeekMs = 0;
    const auto& sources = playerModel->CurrentMedia().sources;
    // A remote medium needs at least one source to play; without one it fails here and the theater
    // is never asked to open it.
    if (playerModel->IsLocalFile() || (sources && !sources->empty())) {
        StartShow();
        return;
    }
    playerModel->SetPlaybackFailed(PlaybackErrorType::FileNotFound);
    theaterModel->SetPlaybackLoading(false);
}

void TheaterMediator::StartShow() {
    displayModel->IsDisplayEnabled = true;
    theaterModel->SetPlaybackLoading(true);
    // The start time is 0 because a position to keep is already in PendingSeekMs, which Play
    // prefers when it is 1 ms or more.
    if (Theater* show = theater.Get())
        show->Play(playerModel->CurrentMediaUrl(), playerModel->CurrentAudioUrl(),
                   playerModel->CurrentMedia().type == Vesk::Data::MediaType::Image, displayModel->StereoPacking(), 0);
}

void TheaterMediator::EndShow() {
    if (Theater* show = theater.Get()) show->Close();
    displayModel->IsDisplayEnabled = false;
    playerModel->ClearMedia();
    theaterModel->SetPlaybackLoading(false);
}

// The position must be read before the new source is opened. Switching at 42000 ms stores 42000,
// reopens from 0 and jumps to 42000 when the content is ready.
void TheaterMediator::SwitchQuality(const Events::SelectMediaQuality& request) {
    Log("SwitchQuality: " + std::to_string(request.quality));
    if (Theater* show = theater.Get()) {
        // A second switch before the first one's content is ready keeps the position of the first: the new
        // source is still at its start.
        if (show->PendingSeekMs < 1) show->PendingSeekMs = show->CurrentTimeMs();
    }
    playerModel->SelectQuality(request.quality);
    // Calls StartShow directly, since LoadMedia would reset the position just kept.
    StartShow();
}

void TheaterMediator::TogglePlayPause() {
    if (Theater* show = theater.Get()) show->TogglePlayPause();
}

void TheaterMediator::Seek(const Events::SeekTo& request) {
    // The request holds a fraction of the duration: 0.5 of 120000 ms seeks to 60000 ms.
    if (Theater* show = theater.Get()) show->SeekFast(request.time * show->DurationMs());
}

void TheaterMediator::HandlePlaybackStarted() {
    playerModel->SetPlaybackSuccess();
    theaterModel->SetPlaybackLoading(false);
    Emit<Events::PlaybackStarted>();
}

void TheaterMediator::HandlePlaybackFinished() {
    playerModel->SetPlaybackEnded();
    Emit<Events::PlaybackFinished>();
}

void TheaterMediator::HandlePlaybackError(PlaybackErrorType errorType) {
    // The source is marked first, while there still is a current one: PlaybackFailed is answered
    // by EndShow, which clears the medium.
    playerModel->MarkCurrentSourceError();
    playerModel->SetPlaybackFailed(errorType);
    theaterModel->SetPlaybackLoading(false);
    Emit(Events::PlaybackError{errorType});
}

void TheaterMediator::HandleResolutionChanged(int playerWidth, int playerHeight) {
    if (!playerModel->HasMedia()) return;
    const auto& sources = playerModel->CurrentMedia().sources;
    const std::int32_t quality = playerModel->CurrentQualityLevel();
    // Guards the index below. A medium without a source list, such as a local file may be, leaves
    // the model's frame size as it was.
    if (!sources || quality < 0 || quality >= static_cast<std::int32_t>(sources->size())) return;
    // The size the source declares wins over the decoder's.
    const auto& source = (*sources)[static_cast<size_t>(quality)];
    // Width and height are chosen separately. A source declaring 0x0 with a decoder at 1920x1080
    // yields 1920x1080.
    const std::int32_t width = source.width > 0 ? source.width : playerWidth;
    const std::int32_t height = source.height > 0 ? source.height : playerHeight;
    // Stored before the signal, so its listeners find the same size in the model.
    playerModel->FrameWidth = width;
    playerModel->FrameHeight = height;
    Emit(Events::PlayerContentResolutionChanged{width, height});
}

void TheaterMediator::SyncPlayerModel() {
    const Theater* show = theater.Get();
    if (!show) return;
    playerModel->IsLoading = show->IsLoading();
    // A theater that is switched off counts as not playing, whatever its player reports.
    playerModel->IsPlaying = show->IsActiveAndEnabled() && show->IsPlaying();
    playerModel->PlaybackProgress = show->Progress();
    playerModel->CurrentTimeMs = show->CurrentTimeMs();
    playerModel->DurationMs = show->DurationMs();
}

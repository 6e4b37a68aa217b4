/*
 * Uses one popup both for playback failures and for the medium's title, so each showing replaces
 * the texts of the last. Start hides it and subscribes; OnDisable hides it but keeps the
 * subscription.
 */
#include "views/player/PlayerPopupControl.h"

#include "localization/LC.h"

using MultiMediaPlayer::PlaybackErrorType;
using Vesk::Models::PlayerModel;

std::string PlayerPopupControl::GetLocalizedErrorMessage(PlaybackErrorType errorType) {
    switch (errorType) {
    case PlaybackErrorType::ResolutionTooHigh: return LC::TR("error.resolution_too_high");
    case PlaybackErrorType::FormatNotSupported: return LC::TR("error.format_not_supported");
    case PlaybackErrorType::FileNotFound: return LC::TR("error.file_not_found");
    default: return LC::TR("error.generic");
    }
}

void PlayerPopupControl::ShowInfo() {
    // With no medium, or one without a title, the popup still opens, with an empty title.
    if (MessagePopup* popup = messagePopup.Get())
        popup->Show(playerModel->HasMedia() ? playerModel->CurrentMedia().title.value_or("") : "", "");
}

void PlayerPopupControl::Start() {
    if (MessagePopup* popup = messagePopup.Get()) popup->Hide();
    On<PlayerModel::PlaybackFailed>(&PlayerPopupControl::ShowFailure);
}

void PlayerPopupControl::OnDisable() {
    if (MessagePopup* popup = messagePopup.Get()) popup->Hide();
}

void PlayerPopupControl::ShowFailure() {
    // The error class is read from the model now, so the model has to store it before it reports
    // PlaybackFailed.
    if (MessagePopup* popup = messagePopup.Get())
        popup->Show(LC::TR("error.title"), GetLocalizedErrorMessage(playerModel->LastErrorType()));
}

#include "views/widgets/UiVisibilityController.h"

#include "platform/scene/Time.h"

#include <stdexcept>

using Talvo::Library::UiOverlay;

UiVisibilityController::UiVisibilityController(Platform::Ref<UiOverlay> overlay, PopupQuery popup, float delay)
    : mediaUI(std::move(overlay)), playerSettingsMenu(std::move(popup)), autoHideDelaySeconds(delay) {
    if (!mediaUI) throw std::invalid_argument("The visibility controller needs the player's overlay");
}

void UiVisibilityController::OnEnable() {
    if (UiOverlay* overlay = mediaUI.Get()) overlay->Show();
    _lastUiActivityTime = Platform::Time::UnscaledTime();
}

void UiVisibilityController::LateUpdate() {
    UiOverlay* overlay = mediaUI.Get();
    if (!overlay) return;
    const double now = Platform::Time::UnscaledTime();
    if (userInputModel->IsTapped) {
        ToggleUiVisibility();
        if (!overlay->IsHidden()) _lastUiActivityTime = now;
        return;
    }
    if (userInputModel->IsInteracting) {
        _lastUiActivityTime = now;
        return;
    }
    if (overlay->IsHidden() || !playerModel->IsPlaying || IsAnyPopupActive()) return;
    if (now - _lastUiActivityTime >= autoHideDelaySeconds) overlay->Hide();
}

void UiVisibilityController::ToggleUiVisibility() {
    UiOverlay* overlay = mediaUI.Get();
    if (overlay->IsHidden())
        overlay->Show();
    else if (CanHide())
        overlay->Hide();
}

bool UiVisibilityController::CanHide() const {
    if (userInputModel->IsInteractingWithUI()) return false;
    return !IsAnyPopupActive();
}

bool UiVisibilityController::IsAnyPopupActive() const { return playerSettingsMenu && playerSettingsMenu(); }

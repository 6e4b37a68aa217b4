/*
 * Shows the current language's name and steps through the localizations by way of the shared
 * controller.
 */
#include "views/settings/LanguageSettingsView.h"

#include "localization/LocalizationController.h"

void LanguageSettingsView::UpdateAppearance() {
    const auto controller = LocalizationController::Instance();
    // Without a controller the text stays as it was.
    if (Platform::Text* shown = title.Get(); shown && controller)
        shown->SetText(controller->GetCurrentLanguageReadableName());
}

void LanguageSettingsView::LoadNextLanguage() {
    if (const auto controller = LocalizationController::Instance()) controller->LoadNextLocalization();
    // Nothing here listens for language changes, so each step refreshes the name itself.
    UpdateAppearance();
}

void LanguageSettingsView::LoadPreviousLanguage() {
    if (const auto controller = LocalizationController::Instance()) controller->LoadPreviousLocalization();
    UpdateAppearance();
}

/*
 * Looks the key up through LC at start and after each localization load, and writes it to the
 * sibling text.
 */
#include "views/widgets/LocaleKeyText.h"

#include "localization/LC.h"
#include "localization/LocalizationController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void LocaleKeyText::Start() {
    if (auto controller = LocalizationController::Instance()) {
        // Kept so that OnDestroy unsubscribes from this same controller, and only if it still
        // exists.
        _controller = controller;
        _subscription = controller->OnLocalizationLoad.Add(weak_from_this(), [this] { Refresh(); });
    }
    Refresh();
}

void LocaleKeyText::OnDestroy() {
    if (LocalizationController* controller = _controller.Get()) controller->OnLocalizationLoad.Remove(_subscription);
}

void LocaleKeyText::Refresh() {
    if (Platform::Text* text = GetComponent<Platform::Text>()) text->SetText(LC::TR(_key));
}

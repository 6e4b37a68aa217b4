/*
 * Forwards each lookup to the live controller; while no locale is current, the key itself comes
 * back.
 */
#include "localization/LC.h"

#include "localization/LocalizationController.h"

std::string LC::TR(std::string_view key) {
    const auto controller = LocalizationController::Instance();
    if (!controller) return "error";
    return controller->Translate(controller->CurrentLocalization(), key);
}

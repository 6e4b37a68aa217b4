/*
 * Flips one flag into opposite enabled states of two optional modules.
 */
#include "viewing/modes/InputModuleController.h"

void InputModuleController::EnableVRInput(bool enable) {
    if (auto* touch = touchInputModule.Get()) touch->SetEnabled(!enable);
    if (auto* vr = vrInputModule.Get()) vr->SetEnabled(enable);
}

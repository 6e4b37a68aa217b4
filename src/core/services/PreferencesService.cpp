#include "core/services/PreferencesService.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/scene/Wait.h"

namespace Vesk::Services {

void PreferencesService::LateUpdate() {
    if (!preferencesModel->IsDirty() || isSaving) return;
    const double now = Platform::Time::ScaledTime();
    if (now - lastSaveTime > CooldownSeconds) {
        SaveImmediately();
        lastSaveTime = static_cast<float>(now);
    } else {
        SaveWithCooldown();
    }
}

void PreferencesService::OnPause(bool paused) {
    if (paused) SaveImmediately();
}

void PreferencesService::OnQuit() { SaveImmediately(); }

// Deactivation stops the cooldown routine before its end.
void PreferencesService::OnDisable() { isSaving = false; }

void PreferencesService::SaveImmediately() {
    // A failed save is logged by the model and leaves the record dirty, so that the next check tries again.
    if (preferencesModel->IsDirty()) preferencesModel->Save();
}

void PreferencesService::SaveWithCooldown() { StartRoutine(Cooldown()); }

Platform::Task<> PreferencesService::Cooldown() {
    isSaving = true;
    // A store that throws ends the routine, and the flag must not outlast it, or saving would stop for good.
    try {
        SaveImmediately();
    } catch (...) {
        isSaving = false;
        throw;
    }
    co_await Platform::Seconds(CooldownSeconds);
    isSaving = false;
}

} // namespace Vesk::Services

#pragma once

#include "core/models/PreferencesModel.h"
#include "framework/context/ServiceBehaviour.h"
#include "platform/base/Task.h"

#include <memory>

namespace Vesk::Services {

// Writes the user's preferences to the preference store soon after they change, at most once in a cooldown
// of five seconds of scaled time, and always when the app is paused or quits. The only writer of that record.
//
// A change is written in the frame it is made in, unless a cooldown runs; then the first check after the
// cooldown writes it. A save that fails leaves the record unsaved, and a later check tries again. Lives as
// long as the app. Main thread only.
class PreferencesService : public Wendle::Integration::ServiceBehaviour {
public:
    static void Injections(Wendle::DI::Members<PreferencesService, ServiceBehaviour>& m) {
        m.Field("preferencesModel", &PreferencesService::preferencesModel);
    }

    // Seconds of scaled time between saves that the check makes on its own.
    static constexpr double CooldownSeconds = 5;

protected:
    // After all per-frame work, so that every change of the frame is in the record.
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDisable() override;

private:
    void SaveImmediately();
    void SaveWithCooldown();
    Platform::Task<> Cooldown();

    std::shared_ptr<Models::PreferencesModel> preferencesModel;
    // A cooldown runs; the check saves nothing meanwhile.
    bool isSaving = false;
    // Scaled time of the last save made directly by the check, in seconds since start-up.
    float lastSaveTime = 0;
};

} // namespace Vesk::Services

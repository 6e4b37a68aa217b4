#pragma once

#include "core/events/StartupEvent.h"
#include "core/models/PreferencesModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

// Finishes start-up: sets the frame rate and loads the stored preferences. Resolving it creates the
// preferences, the first model to exist.
struct StartupCmd : Wendle::ICommand<StartupEvent> {
    std::shared_ptr<Vesk::Models::PreferencesModel> preferences;

    static void Injections(Wendle::DI::Members<StartupCmd>& m) { m.Field("preferences", &StartupCmd::preferences); }

    void Execute(const StartupEvent& e) override;
};

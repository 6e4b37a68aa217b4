#pragma once

#include "app/StartupEvent.h"
#include "framework/context/ICommand.h"

// Finishes start-up: sets the frame rate and loads the stored preferences.
struct StartupCmd : Wendle::ICommand<StartupEvent> {
    void Execute(const StartupEvent& e) override;
};

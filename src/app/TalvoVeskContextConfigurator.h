#pragma once

#include "framework/context/CommandHub.h"
#include "framework/context/Context.h"
#include "framework/context/IContextConfig.h"

#include <filesystem>

// The app's configuration of the root context: its data-asset models, models and services, the signals that have
// commands, the relay from staging a medium to playing it, the log of what the user is told, and the per-object
// component lookups.
struct TalvoVeskContextConfigurator : Wendle::IContextConfig {
    void Configure(Wendle::Context& context) override;
    static void MapCommands(Wendle::CommandHub& hub);

private:
    // The data-asset models' folder; empty when the app's assets cannot be found.
    static std::filesystem::path ModelsFolder();
    static void SubscribeStagingRelay(Wendle::Context& context);
    static void SubscribeMessageLog(Wendle::Context& context);
};

#pragma once

#include "framework/context/CommandHub.h"
#include "framework/context/Context.h"
#include "framework/context/IContextConfig.h"

// The app's configuration of the root context: its models and services, the signals that have commands, the
// relay from staging a medium to playing it, the log of what the user is told, and the per-object component
// lookups.
struct TalvoVeskContextConfigurator : Wendle::IContextConfig {
    void Configure(Wendle::Context& context) override;
    static void MapCommands(Wendle::CommandHub& hub);

private:
    static void SubscribeStagingRelay(Wendle::Context& context);
    static void SubscribeMessageLog(Wendle::Context& context);
};

/*
 * Configures the shared root context with its event bus, command hub and configurator, and only
 * then emits StartupEvent and keeps the context's address.
 */
#include "app/Bootstrap.h"

#include "app/TalvoVeskContextConfigurator.h"
#include "core/events/StartupEvent.h"
#include "framework/context/RootContext.h"
#include "platform/base/Log.h"

void Bootstrap::Initialize() {
    Platform::Log::Info("[Bootstrap] Initialize Wendle");
    Wendle::Context& root = Wendle::GetRootContext();
    root.WithEventBus().WithCommandHub().Configure<TalvoVeskContextConfigurator>();
    root.Emit(StartupEvent{"Hello, Talvo Vesk!"});
    context = &root;
}

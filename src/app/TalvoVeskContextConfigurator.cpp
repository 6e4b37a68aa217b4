#include "app/TalvoVeskContextConfigurator.h"

#include "app/StartupCmd.h"
#include "app/StartupEvent.h"

void TalvoVeskContextConfigurator::Configure(Wendle::Context& context) {
    context.ConfigureCommands(&TalvoVeskContextConfigurator::MapCommands);
}

void TalvoVeskContextConfigurator::MapCommands(Wendle::CommandHub& hub) { hub.Map<StartupEvent, StartupCmd>(); }

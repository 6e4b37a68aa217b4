#pragma once

#include "framework/context/AsyncCommandExecutor.h"
#include "framework/context/CommandExecutor.h"
#include "framework/di/Injector.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>

namespace Wendle {

// Turns signal types into commands: each mapping subscribes an executor on the bus, which creates and runs a
// fresh command on every dispatch of its signal. The hub keeps no state; the mappings live on the bus. Mapped at
// start-up, before anything else subscribes, an executor holds the first slot of its channel for good, so its
// command runs before every other handler of the signal. Main thread.
class CommandHub {
public:
    static void Injections(DI::Members<CommandHub>& m) {
        m.Field("_injector", &CommandHub::_injector);
        m.Field("_eventBus", &CommandHub::_eventBus);
    }

    // Runs TCommand to completion inside each dispatch of TEvent. Each call is a mapping of its own: mapping a
    // pair twice runs its command twice a signal.
    template <class TEvent, class TCommand> CommandHub& Map() {
        _eventBus->On<TEvent>(
            [executor = CommandExecutor<TEvent, TCommand>(_injector)](const TEvent& e) { executor.Execute(e); });
        return *this;
    }

    // Starts TCommand, an asynchronous command, in each dispatch of TEvent.
    template <class TEvent, class TCommand> CommandHub& MapAsync() {
        _eventBus->On<TEvent>(
            [executor = AsyncCommandExecutor<TEvent, TCommand>(_injector)](const TEvent& e) { executor.Execute(e); });
        return *this;
    }

private:
    std::shared_ptr<DI::Injector> _injector;
    std::shared_ptr<Signals::EventBus> _eventBus;
};

} // namespace Wendle

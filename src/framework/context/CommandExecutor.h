#pragma once

#include "framework/di/Injector.h"

#include <memory>

namespace Wendle {

// Runs a fresh TCommand for each TEvent, inside the dispatch. A failure, of the command's resolution or of the
// command, reaches the emitter.
template <class TEvent, class TCommand> class CommandExecutor {
public:
    explicit CommandExecutor(std::shared_ptr<DI::Injector> injector) : _injector(std::move(injector)) {}

    void Execute(const TEvent& e) const { _injector->Resolve<TCommand>()->Execute(e); }

private:
    std::shared_ptr<DI::Injector> _injector;
};

} // namespace Wendle

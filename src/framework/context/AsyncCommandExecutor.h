#pragma once

#include "framework/di/Injector.h"
#include "platform/base/Log.h"
#include "platform/base/Task.h"

#include <memory>
#include <stdexcept>

namespace Wendle {

// Starts a fresh TCommand for each TRequest and lets it run on by itself. Everything up to the command's first
// wait, its resolution included, runs inside the dispatch. Any failure, then or later, is written whole to the
// log at error level and goes no further: the dispatch goes on with its next receiver.
template <class TRequest, class TCommand> class AsyncCommandExecutor {
public:
    explicit AsyncCommandExecutor(std::shared_ptr<DI::Injector> injector) : _injector(std::move(injector)) {}

    void Execute(const TRequest& request) const { Run(_injector, request).Detach(); }

private:
    // The coroutine owns the request and the command until the command ends.
    static Platform::Task<> Run(std::shared_ptr<DI::Injector> injector, TRequest request) {
        try {
            const auto command = injector->Resolve<TCommand>();
            Platform::Task<> task = command->Execute(request);
            if (!task.Valid())
                throw std::logic_error(DI::Type::Of<TCommand>().SimpleName() + "::Execute returned no task");
            co_await task;
        } catch (...) {
            Platform::Log::CurrentException("");
        }
    }

    std::shared_ptr<DI::Injector> _injector;
};

} // namespace Wendle

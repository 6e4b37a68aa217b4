#pragma once

#include "framework/context/IContextConfig.h"
#include "framework/di/Injector.h"
#include "framework/signals/EventBus.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Wendle {

class CommandHub;
class IContextConfig;
namespace Model {
class ModelConfigurator;
}
namespace Integration {
class ComponentConfigurator;
}

// The holder of an injector, and the fluent operations that set it up at start-up:
//     GetRootContext().WithEventBus().WithCommandHub().Configure<AppConfig>().Emit(Started{});
// Ownership: the context owns its injector. The injector answers Get<Context>() and Get<Injector>() with
// handles that do not own them, valid while the context lives; owning ones would keep both alive for ever.
// Threads: set up on the main thread, before anything else asks.
class Context {
public:
    // Creates the injector, then registers this context under Context and the injector under Injector.
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::shared_ptr<DI::Injector>& GetInjector() const { return _injector; }

    // Registers the signal bus as a lazy singleton: it is created on its first request.
    Context& WithEventBus();
    // Registers the command hub as a lazy singleton.
    Context& WithCommandHub();

    // Resolves a TConfig and lets it configure this context.
    template <class TConfig>
        requires std::derived_from<TConfig, IContextConfig>
    Context& Configure() {
        _injector->Resolve<TConfig>()->Configure(*this);
        return *this;
    }

    template <class T> std::shared_ptr<T> Resolve() { return _injector->Resolve<T>(); }

    // Dispatches the signal on the bus; requires WithEventBus before.
    template <class T> Context& Emit(const T& signal) {
        const auto bus = _injector->Get<Signals::EventBus>();
        if (!bus) throw std::logic_error("Emit needs the event bus: call WithEventBus first");
        bus->Dispatch(signal);
        return *this;
    }

    // Resolves the command hub and hands it to `configure`. Throws MissingArgumentError for an empty action.
    // Without WithCommandHub the hub is a fresh one that is not kept (its mappings stay on the bus).
    Context& ConfigureCommands(const std::function<void(CommandHub&)>& configure);
    // Calls `configure` once with a configurator of models over this context's injector.
    Context& ConfigureModel(const std::function<void(Model::ModelConfigurator&)>& configure);
    // Calls `configure` once with a configurator of per-object component lookups.
    Context& ConfigureView(const std::function<void(Integration::ComponentConfigurator&)>& configure);

    // Nothing to release: the context lives for the whole run.
    void Dispose() {}

private:
    std::shared_ptr<DI::Injector> _injector;
};

} // namespace Wendle

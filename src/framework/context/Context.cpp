#include "framework/context/Context.h"

#include "framework/context/CommandHub.h"
#include "framework/context/ComponentConfigurator.h"
#include "framework/context/MissingArgumentError.h"
#include "framework/context/ModelConfigurator.h"

namespace Wendle {

Context::Context() : _injector(std::make_shared<DI::Injector>()) {
    // Not owning: the context owns the injector, and the injector would otherwise own the context.
    _injector->Add<Context>(std::shared_ptr<Context>(std::shared_ptr<Context>(), this));
    _injector->Add<DI::Injector>(std::shared_ptr<DI::Injector>(std::shared_ptr<DI::Injector>(), _injector.get()));
}

Context& Context::WithEventBus() {
    _injector->Add<Signals::EventBus>();
    return *this;
}

Context& Context::WithCommandHub() {
    _injector->Add<CommandHub>();
    return *this;
}

Context& Context::ConfigureCommands(const std::function<void(CommandHub&)>& configure) {
    if (!configure) throw MissingArgumentError("configure");
    configure(*Resolve<CommandHub>());
    return *this;
}

Context& Context::ConfigureModel(const std::function<void(Model::ModelConfigurator&)>& configure) {
    if (!configure) throw MissingArgumentError("configure");
    Model::ModelConfigurator configurator(_injector);
    configure(configurator);
    return *this;
}

Context& Context::ConfigureView(const std::function<void(Integration::ComponentConfigurator&)>& configure) {
    if (!configure) throw MissingArgumentError("configure");
    Integration::ComponentConfigurator configurator(*this);
    configure(configurator);
    return *this;
}

} // namespace Wendle

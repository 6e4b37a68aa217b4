#include "framework/context/ServiceBehaviour.h"

#include "framework/context/RootContext.h"

namespace Wendle::Integration {

void ServiceBehaviour::OnCreated() {
    const auto& injector = GetRootContext().GetInjector();
    const DI::Object self(shared_from_this());
    injector->Add(self.RunTimeType(), self);
    injector->InjectIn(self);
}

void ServiceBehaviour::OnReleased() { GetRootContext().GetInjector()->Clear(DI::Object(shared_from_this())); }

} // namespace Wendle::Integration

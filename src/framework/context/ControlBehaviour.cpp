#include "framework/context/ControlBehaviour.h"

#include "framework/context/RootContext.h"

namespace Wendle::Integration {

void ControlBehaviour::OnCreated() { GetRootContext().GetInjector()->InjectIn(DI::Object(shared_from_this())); }

void ControlBehaviour::OnReleased() {
    GetRootContext().GetInjector()->Clear(DI::Object(shared_from_this()));
    _lifetime.reset();
}

} // namespace Wendle::Integration

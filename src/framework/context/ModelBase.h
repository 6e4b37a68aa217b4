#pragma once

#include "framework/context/RequireBus.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>

namespace Wendle::Model {

// The base of models that announce their changes. A model is created and injected by the root injector (mostly
// as a lazy singleton) and lives for the whole run. Main thread.
class ModelBase {
public:
    virtual ~ModelBase() = default;

    static void Injections(DI::Members<ModelBase>& m) { m.Field("_bus", &ModelBase::_bus); }

protected:
    // Dispatches the default value of T: change signals carry nothing, and subscribers read the model.
    template <class T> void Emit() { RequireBus(_bus, DI::Type(typeid(*this)).SimpleName()).Dispatch(T{}); }

    std::shared_ptr<Signals::EventBus> _bus;
};

} // namespace Wendle::Model

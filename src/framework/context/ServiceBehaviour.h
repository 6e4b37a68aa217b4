#pragma once

#include "framework/context/RequireBus.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Wendle::Integration {

// The base of scene components that serve others: when the scene creates one, it registers itself in the root
// injector under its run-time type (the first object of a type wins, and its registration stays for the whole
// run, also after that object is destroyed), then is member-injected. Main thread.
class ServiceBehaviour : public Platform::Component {
public:
    static void Injections(DI::Members<ServiceBehaviour>& m) { m.Field("_bus", &ServiceBehaviour::_bus); }

protected:
    void Awake() final { OnCreated(); }
    void OnDestroy() final { OnReleased(); }

    virtual void OnCreated();
    // Empties every declared member; the registration stays.
    virtual void OnReleased();

    template <class T> void Emit() { Emit(T{}); }
    template <class T> void Emit(const T& signal) { RequireBus(_bus, TypeName()).Dispatch(signal); }

    std::shared_ptr<Signals::EventBus> _bus;
};

} // namespace Wendle::Integration

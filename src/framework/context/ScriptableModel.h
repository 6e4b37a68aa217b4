#pragma once

#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>

namespace Wendle::Integration {

// The base of models that are data assets: loaded at start-up, registered under their run-time type, and
// member-injected when something first requests their type. Main thread.
class ScriptableModel {
public:
    virtual ~ScriptableModel() = 0;

    static void Injections(DI::Members<ScriptableModel>& m) { m.Field("_bus", &ScriptableModel::_bus); }

protected:
    // Dispatches the signal once a bus has been injected; before that, nothing happens.
    template <class T> void Emit() { Emit(T{}); }
    template <class T> void Emit(const T& signal) {
        if (_bus) _bus->Dispatch(signal);
    }

    std::shared_ptr<Signals::EventBus> _bus;
};

inline ScriptableModel::~ScriptableModel() = default;

} // namespace Wendle::Integration

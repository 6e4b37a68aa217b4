#pragma once

#include "framework/context/Context.h"
#include "framework/di/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Wendle::Integration {

// Registers per-object component lookups during start-up; each operation returns the configurator.
class ComponentConfigurator {
public:
    explicit ComponentConfigurator(Context& context) : _context(context) {}

    // A declared member of type T in a scene component receives the first T component on that component's own
    // scene object, or nothing when it has none. For any other target, and for Get and Resolve, T is empty.
    template <class T> ComponentConfigurator& AddView() {
        _context.GetInjector()->Map<T>(&FindBeside<T>);
        return *this;
    }

private:
    template <class T> static DI::Object FindBeside(const DI::Object& target) {
        const auto component = target.As<Platform::Component>();
        if (!component) return {};
        return DI::Object(component->Object().GetComponentShared<T>());
    }

    Context& _context;
};

} // namespace Wendle::Integration

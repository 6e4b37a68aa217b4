#pragma once

#include "framework/context/RequireBus.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"
#include "framework/signals/Handler.h"
#include "platform/scene/Component.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Wendle::Integration {

// The base of scene components that are injected and handle signals. The root injector fills their declared
// members when the scene creates them (OnCreated) and empties them when it destroys them (OnReleased).
//
// A subclass subscribes its own member functions:
//     void OnCreated() override { ControlBehaviour::OnCreated(); On<MediaChanged>(&PlayerView::Refresh); }
//     void OnDisable() override { Off<MediaChanged>(&PlayerView::Refresh); }
// A member function may take the signal or nothing. Such a handler is never called once the component has been
// released, whether or not it unsubscribed. Main thread.
class ControlBehaviour : public Platform::Component {
public:
    static void Injections(DI::Members<ControlBehaviour>& m) { m.Field("_bus", &ControlBehaviour::_bus); }

protected:
    void Awake() final { OnCreated(); }
    void OnDestroy() final { OnReleased(); }

    // Member-injects this component from the root injector. An override calls this first, and only then reads its
    // members or subscribes. Throws at the first required member without a registration.
    virtual void OnCreated();
    // Empties every declared member, the bus included. It does not unsubscribe.
    virtual void OnReleased();

    template <class T> void Emit() { Emit(T{}); }
    template <class T> void Emit(const T& signal) { Bus().Dispatch(signal); }

    template <class T> void On(Signals::Handler<T> handler) { Bus().On<T>(std::move(handler)); }
    template <class T> void Off(Signals::Handler<T> handler) { Bus().Off<T>(std::move(handler)); }
    template <class T> void On(Signals::Handler<> handler) { Bus().On<T>(std::move(handler)); }
    template <class T> void Off(Signals::Handler<> handler) { Bus().Off<T>(std::move(handler)); }

    // A member function of this component, taking the signal or nothing.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void On(Method method) {
        Bus().On<T>(Bind<T>(method));
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Off(Method method) {
        Bus().Off<T>(Bind<T>(method));
    }

    std::shared_ptr<Signals::EventBus> _bus;

private:
    template <class Method> struct MethodClass;
    template <class R, class C, class... A> struct MethodClass<R (C::*)(A...)> {
        using Type = C;
    };
    template <class R, class C, class... A> struct MethodClass<R (C::*)(A...) const> {
        using Type = C;
    };

    template <class T, class Method> auto Bind(Method method) {
        using Owner = typename MethodClass<Method>::Type;
        static_assert(std::derived_from<Owner, ControlBehaviour>, "subscribe a member function of this component");
        auto* self = static_cast<Owner*>(this);
        if constexpr (std::invocable<Method, Owner*, const T&>)
            return Signals::Handler<T>(_lifetime, self, method);
        else
            return Signals::Handler<>(_lifetime, self, method);
    }

    Signals::EventBus& Bus() { return RequireBus(_bus, TypeName()); }

    // The lifetime token of this component's handlers; dropped on release, so that none of them runs after it.
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

} // namespace Wendle::Integration

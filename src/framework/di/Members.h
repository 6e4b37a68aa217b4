#pragma once

#include "framework/di/ConstructorInjectionPoint.h"
#include "framework/di/FieldInjectionPoint.h"
#include "framework/di/Inject.h"
#include "framework/di/PropertyInjectionPoint.h"
#include "framework/di/TypeDescription.h"

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace Wendle::DI {

// A class that declares a member makes itself known to the injector at start-up, so that an object reached only
// through a base (a scene component, a service) is still injected by its own class's declaration.
template <class T> struct Registration {
    static inline const bool registered = (TypeOf<T>(), true);
};

// The declaration list of one class, filled by its public static Injections function, one line a member:
//     static void Injections(Members<VolumeMediator, ControlBehaviour>& m) {
//         m.Field("_volume", &VolumeMediator::_volume);
//         m.Field("_view", &VolumeMediator::_view, Inject{.isOptional = true});
//     }
// Base is the nearest base class that declares members (void when there is none); its members follow the
// class's own. Members are std::shared_ptr fields or setters taking one; constructors take std::shared_ptr
// arguments and are named by their pointee types. A class without a function of its own takes its base's; a
// private one would not be seen at all.
template <class Self, class Base> class Members {
public:
    using SelfType = Self;
    using BaseType = Base;

    explicit Members(Declarations& declarations) : _declarations(declarations) {}

    template <class F> Members& Field(std::string name, std::shared_ptr<F> Self::*field, Inject marker = {}) {
        static_cast<void>(Registration<Self>::registered);
        FieldDescription description{
            std::move(name), Type::Of<F>(),
            [field](const Object& target, const Object& value) { Target(target).*field = value.template As<F>(); }};
        _declarations.members.push_back(
            std::make_shared<FieldInjectionPoint>(std::move(description), !marker.isOptional));
        return *this;
    }

    template <class F>
    Members& Property(std::string name, void (Self::*setter)(std::shared_ptr<F>), Inject marker = {}) {
        static_cast<void>(Registration<Self>::registered);
        PropertyDescription description{
            std::move(name), Type::Of<F>(),
            [setter](const Object& target, const Object& value) { (Target(target).*setter)(value.template As<F>()); }};
        _declarations.members.push_back(
            std::make_shared<PropertyInjectionPoint>(std::move(description), !marker.isOptional));
        return *this;
    }

    // A public constructor marked for injection: Constructor<Bus, Clock>({"bus", "clock"}) for
    // Self(std::shared_ptr<Bus> bus, std::shared_ptr<Clock> clock).
    template <class... Args>
    Members& Constructor(std::array<Parameter, sizeof...(Args)> parameters, Inject marker = {}) {
        AddConstructor<Args...>(parameters, true, marker.isOptional);
        return *this;
    }
    // A public constructor without the marker. It is used when it is the only public constructor declared.
    template <class... Args> Members& PublicConstructor(std::array<Parameter, sizeof...(Args)> parameters) {
        AddConstructor<Args...>(parameters, false, false);
        return *this;
    }

private:
    static Self& Target(const Object& target) {
        const auto self = target.template As<Self>();
        if (!self) throw std::logic_error("Injection target is no " + Type::Of<Self>().SimpleName());
        // The target Object keeps the object alive for the whole call.
        return *self;
    }

    template <class... Args>
    void AddConstructor(const std::array<Parameter, sizeof...(Args)>& parameters, bool isMarked, bool isOptional) {
        static_cast<void>(Registration<Self>::registered);
        const Type types[] = {Type::Of<Args>()..., Type()};
        ConstructorDescription description{
            Type::Of<Self>().SimpleName(), Type::Of<Self>(), {}, nullptr, isMarked, isOptional};
        for (size_t i = 0; i < parameters.size(); ++i)
            description.parameters.push_back(
                {parameters[i].name, types[i], parameters[i].presence == Presence::Optional});
        description.construct = [](std::span<const Object> arguments) {
            return Construct<Args...>(arguments, std::index_sequence_for<Args...>{});
        };
        _declarations.constructors.push_back(std::move(description));
    }

    template <class... Args, size_t... Index>
    static Object Construct(std::span<const Object> arguments, std::index_sequence<Index...>) {
        return Object(std::make_shared<Self>(arguments[Index].template As<Args>()...));
    }

    Declarations& _declarations;
};

} // namespace Wendle::DI

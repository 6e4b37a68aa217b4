#pragma once

#include "framework/di/ConcurrentMap.h"
#include "framework/di/Object.h"
#include "framework/di/Type.h"
#include "framework/di/TypeDescription.h"

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Wendle::DI {

// A registry from a type to the provider of its object. It hands out registered objects, creates objects of
// unregistered types on request, and fills the declared members of an object from its registry.
//
// Ownership: the injector owns its providers, and they own their objects, so a registered object lives as long
// as the injector. An object made by Resolve for an unregistered type belongs to the caller.
// Threads: any thread may use it. Registration and lookup are lock-free for the caller; each ready-made object and
// each singleton is prepared under a lock of its own, which the preparing thread may enter again.
class Injector {
public:
    // The object for a target whose member is being injected; the target is empty when a type is resolved on
    // its own.
    using DependencyProviderDelegate = std::function<Object(const Object& target)>;

    class IDependencyProvider {
    public:
        virtual ~IDependencyProvider() = default;
        virtual Object Get(const Object& target) = 0;
    };
    class InstanceProvider;
    template <class TDependency> class SingletonProvider;
    class DelegateProvider;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // Every registration adds only when the type has no provider yet; the first registration of a type wins and
    // a later one is ignored without a message.

    // A ready-made object under the given type, member-injected on its first request.
    void Add(const Type& type, Object object);
    // The same, keyed by the static type T.
    template <class T> void Add(std::shared_ptr<T> object) { Add(Type::Of<T>(), Object(std::move(object))); }
    // A lazy singleton of TImplementation under TType, created and injected on its first request.
    template <class TType, class TImplementation = TType>
        requires std::derived_from<TImplementation, TType> || std::same_as<TImplementation, TType>
    void Add();
    // Whatever the delegate answers for each target.
    template <class T> void Map(DependencyProviderDelegate delegate);

    // The registered object of T; empty when T is unregistered. Never creates an object of an unregistered type.
    template <class T> std::shared_ptr<T> Get() { return Convert<T>(ResolveDependency(Type::Of<T>(), {})); }
    // The registered object of T, or a new, member-injected object of an unregistered T on every call.
    // Throws std::logic_error when T is already being resolved on this thread.
    template <class T> std::shared_ptr<T> Resolve() { return Convert<T>(ResolveDescribed(TypeOf<T>())); }

    // Fills the declared members of the target from the registry, in order. Throws std::runtime_error at the
    // first required member without a value; members set before it stay set.
    void InjectIn(const Object& target);
    // Empties every declared member of the target. Never fails.
    void Clear(const Object& target);

    // The registered provider's object for the target; empty when the type has no provider. Never creates.
    Object ResolveDependency(const Type& type, const Object& target);
    // A new object of the described type, constructed through its first constructor point (its arguments
    // resolved from the registry) or by default construction, without member injection.
    Object CreateRawInstance(const TypeDescription& description);

private:
    void AddProvider(const Type& type, std::function<std::shared_ptr<IDependencyProvider>()> make);
    Object ResolveDescribed(const TypeDescription& description);
    template <class T> static std::shared_ptr<T> Convert(const Object& object) {
        if (!object) return nullptr;
        if (auto converted = object.As<T>()) return converted;
        throw std::logic_error("The object for " + Type::Of<T>().SimpleName() + " is a " +
                               object.RunTimeType().SimpleName());
    }

    ConcurrentMap<Type, std::shared_ptr<IDependencyProvider>, Type::Hash> _providers;
};

// Hands out one ready-made object, member-injected once, on the first Get that finds it uninjected.
class Injector::InstanceProvider final : public IDependencyProvider {
public:
    InstanceProvider(Injector& injector, Object dependency) : _injector(injector), _dependency(std::move(dependency)) {}
    Object Get(const Object& target) override;

private:
    Injector& _injector;
    Object _dependency;
    std::atomic<bool> _initialized = false;
    // Set while the object's own injection runs, so that two ready-made objects that refer to each other receive
    // each other instead of re-entering each other's injection without end.
    bool _injecting = false;
    std::recursive_mutex _lockObj; // guards _injecting and the injection itself
};

// Creates one object of TDependency on the first Get, stores it, then member-injects it. Because it is stored
// before its injection, singletons whose members refer to each other resolve; a cycle through constructors
// cannot, and fails.
template <class TDependency> class Injector::SingletonProvider final : public IDependencyProvider {
public:
    explicit SingletonProvider(Injector& injector) : _injector(injector) {}

    Object Get(const Object&) override {
        if (_created.load(std::memory_order_acquire)) return _instance;
        std::lock_guard lock(_lockObj);
        if (_instance) return _instance;
        if (_isCreating)
            throw std::logic_error("Circular dependency detected in Singleton<" + Type::Of<TDependency>().SimpleName() +
                                   "> constructor.");
        _isCreating = true;
        Object created;
        try {
            created = _injector.CreateRawInstance(TypeOf<TDependency>());
        } catch (...) {
            _isCreating = false;
            throw;
        }
        _isCreating = false;
        _instance = created;
        _created.store(true, std::memory_order_release);
        // A failed injection leaves the singleton stored as created; later requests take it as it is.
        _injector.InjectIn(_instance);
        return _instance;
    }

private:
    Injector& _injector;
    Object _instance; // written once, under the lock, before _created is set
    std::atomic<bool> _created = false;
    bool _isCreating = false;
    std::recursive_mutex _lockObj; // guards _instance and _isCreating
};

class Injector::DelegateProvider final : public IDependencyProvider {
public:
    explicit DelegateProvider(DependencyProviderDelegate providerDelegate) : _delegate(std::move(providerDelegate)) {}
    Object Get(const Object& target) override { return _delegate(target); }

private:
    DependencyProviderDelegate _delegate;
};

template <class TType, class TImplementation>
    requires std::derived_from<TImplementation, TType> || std::same_as<TImplementation, TType>
void Injector::Add() {
    AddProvider(Type::Of<TType>(), [this] { return std::make_shared<SingletonProvider<TImplementation>>(*this); });
}

template <class T> void Injector::Map(DependencyProviderDelegate delegate) {
    AddProvider(Type::Of<T>(), [&] { return std::make_shared<DelegateProvider>(std::move(delegate)); });
}

} // namespace Wendle::DI

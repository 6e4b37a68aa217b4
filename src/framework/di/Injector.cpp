#include "framework/di/Injector.h"

#include "framework/di/TypeDescriber.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Wendle::DI {
namespace {

struct Resolution {
    const Injector* injector;
    Type type;
};

// The types whose Resolve is in progress on this thread, of every injector; each injector sees only its own.
thread_local std::vector<Resolution> resolutionStack;

// Pushes a type for the length of one Resolve, failing first when it is already there.
class ResolutionScope {
public:
    ResolutionScope(const Injector& injector, const Type& type) {
        std::string path;
        bool circular = false;
        for (const auto& entry : resolutionStack) {
            if (entry.injector != &injector) continue;
            path += entry.type.FullName() + " -> ";
            circular = circular || entry.type == type;
        }
        if (circular) throw std::logic_error("Circular dependency detected: " + path + type.SimpleName());
        resolutionStack.push_back({&injector, type});
    }
    ~ResolutionScope() { resolutionStack.pop_back(); }
    ResolutionScope(const ResolutionScope&) = delete;
    ResolutionScope& operator=(const ResolutionScope&) = delete;
};

} // namespace

Object Injector::InstanceProvider::Get(const Object&) {
    if (_initialized.load(std::memory_order_acquire)) return _dependency;
    std::lock_guard lock(_lockObj);
    if (_initialized.load(std::memory_order_relaxed) || _injecting) return _dependency;
    _injecting = true;
    try {
        _injector.InjectIn(_dependency);
    } catch (...) {
        // Not marked initialized: the next Get tries again.
        _injecting = false;
        throw;
    }
    _injecting = false;
    _initialized.store(true, std::memory_order_release);
    return _dependency;
}

void Injector::Add(const Type& type, Object object) {
    AddProvider(type, [&] { return std::make_shared<InstanceProvider>(*this, std::move(object)); });
}

void Injector::AddProvider(const Type& type, std::function<std::shared_ptr<IDependencyProvider>()> make) {
    if (_providers.Find(type)) return;
    _providers.TryAdd(type, make());
}

Object Injector::ResolveDependency(const Type& type, const Object& target) {
    const auto provider = _providers.Find(type);
    return provider ? provider->Get(target) : Object();
}

Object Injector::ResolveDescribed(const TypeDescription& description) {
    const ResolutionScope scope(*this, description.type);
    if (const auto provider = _providers.Find(description.type)) return provider->Get({});
    Object object = CreateRawInstance(description);
    InjectIn(object);
    return object;
}

Object Injector::CreateRawInstance(const TypeDescription& description) {
    const auto points = TypeDescriber::GetConstructorInjectionPoints(description);
    if (points->empty()) {
        if (!description.createDefault)
            throw std::logic_error(description.type.SimpleName() +
                                   " has no default construction and declares no constructor");
        return description.createDefault();
    }
    const auto& constructor = *points->front();
    std::vector<Object> arguments;
    for (const auto& parameter : constructor.Parameters()) {
        Object value = ResolveDependency(parameter.type, {});
        if (!value && !parameter.isOptional)
            throw std::runtime_error(fmt::format("Could not resolve parameter '{}' ({}) for constructor of {}",
                                                 parameter.name, parameter.type.SimpleName(),
                                                 description.type.SimpleName()));
        arguments.push_back(std::move(value));
    }
    return constructor.Construct(arguments);
}

void Injector::InjectIn(const Object& target) {
    const auto points = TypeDescriber::GetInjectionPoints(target.RunTimeType());
    for (const auto& point : *points) {
        Object value = ResolveDependency(point->TargetType(), target);
        if (value)
            point->Inject(target, value);
        else if (point->IsRequired())
            throw std::runtime_error(fmt::format(">> \t{} = [missing required reference]({}) in {}", point->Name(),
                                                 point->TargetType().SimpleName(), target.RunTimeType().SimpleName()));
    }
}

void Injector::Clear(const Object& target) {
    const auto points = TypeDescriber::GetInjectionPoints(target.RunTimeType());
    for (const auto& point : *points) point->Inject(target, {});
}

} // namespace Wendle::DI

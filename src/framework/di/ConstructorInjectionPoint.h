#pragma once

#include "framework/di/IInjectionPoint.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Wendle::DI {

enum class Presence { Required, Optional };

// A constructor parameter: its name, the type of object it takes, and whether it may be left empty.
struct Parameter {
    Parameter(const char* parameterName, Presence parameterPresence = Presence::Required)
        : name(parameterName), presence(parameterPresence) {}
    std::string name;
    Presence presence;
};

struct ParameterDescription {
    std::string name;
    Type type;
    bool isOptional = false;
};

// A public constructor as the injector sees it. `construct` takes one argument a parameter, in order, each either
// empty or an object of the parameter's type.
struct ConstructorDescription {
    std::string name;
    Type declaringType;
    std::vector<ParameterDescription> parameters;
    std::function<Object(std::span<const Object> arguments)> construct;
    bool isMarked = false;
    bool isOptional = false;
};

class ConstructorInjectionPoint final : public IInjectionPoint {
public:
    ConstructorInjectionPoint(ConstructorDescription constructor, bool isRequired)
        : _constructor(std::move(constructor)), _isRequired(isRequired) {}

    bool IsRequired() const override { return _isRequired; }
    const std::string& Name() const override { return _constructor.name; }
    Type TargetType() const override { return _constructor.declaringType; }
    // A constructor is not injected into an existing object: nothing happens.
    void Inject(const Object&, const Object&) const override {}

    const std::vector<ParameterDescription>& Parameters() const { return _constructor.parameters; }
    Object Construct(std::span<const Object> arguments) const { return _constructor.construct(arguments); }

private:
    ConstructorDescription _constructor;
    bool _isRequired;
};

} // namespace Wendle::DI

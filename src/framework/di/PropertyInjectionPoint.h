#pragma once

#include "framework/di/IInjectionPoint.h"

#include <functional>
#include <string>

namespace Wendle::DI {

// A property (a setter) as the injector sees it. `set` passes on a value already known to fit, or an empty one.
struct PropertyDescription {
    std::string name;
    Type type;
    std::function<void(const Object& target, const Object& value)> set;
};

class PropertyInjectionPoint final : public IInjectionPoint {
public:
    PropertyInjectionPoint(PropertyDescription property, bool isRequired)
        : _property(std::move(property)), _isRequired(isRequired) {}

    bool IsRequired() const override { return _isRequired; }
    const std::string& Name() const override { return _property.name; }
    Type TargetType() const override { return _property.type; }
    // Throws std::invalid_argument when a non-empty value is no object of the property's type.
    void Inject(const Object& target, const Object& value) const override;

private:
    PropertyDescription _property;
    bool _isRequired;
};

} // namespace Wendle::DI

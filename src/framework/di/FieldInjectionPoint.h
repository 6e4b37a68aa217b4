#pragma once

#include "framework/di/IInjectionPoint.h"

#include <functional>
#include <string>

namespace Wendle::DI {

// A field as the injector sees it. `set` stores a value already known to fit, or empties the field.
struct FieldDescription {
    std::string name;
    Type type;
    std::function<void(const Object& target, const Object& value)> set;
};

class FieldInjectionPoint final : public IInjectionPoint {
public:
    FieldInjectionPoint(FieldDescription field, bool isRequired) : _field(std::move(field)), _isRequired(isRequired) {}

    bool IsRequired() const override { return _isRequired; }
    const std::string& Name() const override { return _field.name; }
    Type TargetType() const override { return _field.type; }
    // Throws std::invalid_argument when a non-empty value is no object of the field's type.
    void Inject(const Object& target, const Object& value) const override;

private:
    FieldDescription _field;
    bool _isRequired;
};

} // namespace Wendle::DI

#include "framework/di/FieldInjectionPoint.h"
#include "framework/di/PropertyInjectionPoint.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Wendle::DI {
namespace {

void CheckFits(const Object& value, const Type& type, const char* memberKind, const std::string& name) {
    if (!value || value.Fits(type)) return;
    throw std::invalid_argument(fmt::format("Cannot inject value of type {} into {} {} of type {}",
                                            value.RunTimeType().SimpleName(), memberKind, name, type.SimpleName()));
}

} // namespace

void FieldInjectionPoint::Inject(const Object& target, const Object& value) const {
    CheckFits(value, _field.type, "field", _field.name);
    _field.set(target, value);
}

void PropertyInjectionPoint::Inject(const Object& target, const Object& value) const {
    CheckFits(value, _property.type, "property", _property.name);
    _property.set(target, value);
}

} // namespace Wendle::DI

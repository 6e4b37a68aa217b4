#pragma once

#include "framework/di/Object.h"
#include "framework/di/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace Wendle::DI {

// One place of a class that the injector fills: a field, a property or a constructor. Points are immutable and
// shared by every thread.
class IInjectionPoint {
public:
    virtual ~IInjectionPoint() = default;

    // True unless the member's marker says it is optional.
    virtual bool IsRequired() const = 0;
    // The member's name; for a constructor, the name of its class.
    virtual const std::string& Name() const = 0;
    // The member's type; for a constructor, the class that declares it.
    virtual Type TargetType() const = 0;
    // Sets the member of `target` to `value`; an empty value empties it.
    virtual void Inject(const Object& target, const Object& value) const = 0;
};

using InjectionPoints = std::vector<std::shared_ptr<const IInjectionPoint>>;

} // namespace Wendle::DI

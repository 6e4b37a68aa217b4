#pragma once

#include "framework/di/ConstructorInjectionPoint.h"
#include "framework/di/IInjectionPoint.h"
#include "framework/di/Type.h"
#include "framework/di/TypeDescription.h"

#include <memory>
#include <vector>

namespace Wendle::DI {

using ConstructorInjectionPoints = std::vector<std::shared_ptr<const ConstructorInjectionPoint>>;

// The injection points of each type, collected once per type on first request and kept for the whole run.
// Thread-safe.
class TypeDescriber {
public:
    // The member points (fields and properties) of a run-time type: its own declaration's, else its nearest
    // described base's; none when no class of its ancestry declares anything. Own members come before those of
    // its bases, each in declaration order.
    static std::shared_ptr<const InjectionPoints> GetInjectionPoints(const Type& type);
    // The constructor points of a described type: its marked constructors in declaration order; when none is
    // marked and it declares exactly one public constructor, that one, required; otherwise none.
    static std::shared_ptr<const ConstructorInjectionPoints>
    GetConstructorInjectionPoints(const TypeDescription& description);

    static InjectionPoints CollectInjectionPoints(const Type& type);
    static ConstructorInjectionPoints CollectConstructorInjectionPoints(const TypeDescription& description);
};

} // namespace Wendle::DI

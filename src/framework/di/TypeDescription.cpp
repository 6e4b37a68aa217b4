/*
 * Keeps the registry from type to description and finds the nearest described class by walking a
 * type's ancestry.
 */
#include "framework/di/TypeDescription.h"

#include "framework/di/BaseClasses.h"
#include "framework/di/ConcurrentMap.h"

namespace Wendle::DI {
namespace {

ConcurrentMap<Type, const TypeDescription*, Type::Hash>& Registry() {
    static ConcurrentMap<Type, const TypeDescription*, Type::Hash> registry;
    return registry;
}

} // namespace

void TypeDescription::Register(const TypeDescription& description) {
    // Only the address is stored, so the description must outlive every lookup.
    Registry().TryAdd(description.type, &description);
}

const TypeDescription* TypeDescription::Nearest(const Type& type) {
    const TypeDescription* found = nullptr;
    BaseClasses::Visit(type.Info(), [&](const std::type_info& candidate) {
        // Each candidate overwrites the result, so the walk has to end at the first hit.
        found = Registry().Find(Type(candidate));
        return found != nullptr;
    });
    return found;
}

} // namespace Wendle::DI

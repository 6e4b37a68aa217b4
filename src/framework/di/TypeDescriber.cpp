/*
 * Turns a class's declarations into injection points and keeps the results in two process-wide
 * maps keyed by type, one for members and one for constructors. The Get functions look there first
 * and call the matching Collect function on a miss. Collect itself caches nothing and runs the
 * declaration anew on each call. Empty results are kept as well.
 */
#include "framework/di/TypeDescriber.h"

#include "framework/di/ConcurrentMap.h"

namespace Wendle::DI {
namespace {

// Function statics, so that a class described while the program starts finds them made.
ConcurrentMap<Type, std::shared_ptr<const InjectionPoints>, Type::Hash>& InjectionPointsCache() {
    static ConcurrentMap<Type, std::shared_ptr<const InjectionPoints>, Type::Hash> injectionPointsCache;
    return injectionPointsCache;
}
ConcurrentMap<Type, std::shared_ptr<const ConstructorInjectionPoints>, Type::Hash>& ConstructorInjectionPointsCache() {
    static ConcurrentMap<Type, std::shared_ptr<const ConstructorInjectionPoints>, Type::Hash> cInjectionPointsCache;
    return cInjectionPointsCache;
}

} // namespace

std::shared_ptr<const InjectionPoints> TypeDescriber::GetInjectionPoints(const Type& type) {
    return InjectionPointsCache().GetOrAdd(
        type, [&] { return std::make_shared<const InjectionPoints>(CollectInjectionPoints(type)); });
}

std::shared_ptr<const ConstructorInjectionPoints>
TypeDescriber::GetConstructorInjectionPoints(const TypeDescription& description) {
    return ConstructorInjectionPointsCache().GetOrAdd(description.type, [&] {
        return std::make_shared<const ConstructorInjectionPoints>(CollectConstructorInjectionPoints(description));
    });
}

InjectionPoints TypeDescriber::CollectInjectionPoints(const Type& type) {
    const TypeDescription* description = TypeDescription::Nearest(type);
    if (!description) return {};
    Declarations declarations;
    // This fills the constructors too, but they are dropped: a base found by Nearest can have its
    // members injected into a derived object, yet its constructors would build only the base.
    description->declare(declarations);
    return std::move(declarations.members);
}

ConstructorInjectionPoints TypeDescriber::CollectConstructorInjectionPoints(const TypeDescription& description) {
    Declarations declarations;
    description.declare(declarations);
    ConstructorInjectionPoints points;
    for (auto& constructor : declarations.constructors)
        if (constructor.isMarked)
            points.push_back(std::make_shared<const ConstructorInjectionPoint>(constructor, !constructor.isOptional));
    // With no points so far, no constructor was marked, so the size counts unmarked ones: a single
    // one is taken, while two leave the choice open and yield an empty list.
    if (points.empty() && declarations.constructors.size() == 1)
        points.push_back(std::make_shared<const ConstructorInjectionPoint>(declarations.constructors.front(), true));
    return points;
}

} // namespace Wendle::DI

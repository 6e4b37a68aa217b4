#pragma once

#include <functional>
#include <typeinfo>

namespace Wendle::DI {

// Walks the base classes that the compiler records beside each class type. This is how an object reached through
// one of its bases is converted to another of its bases, and how a class that declares nothing of its own finds
// the declaration of its nearest ancestor.
namespace BaseClasses {

// The subobject of type `wanted` within `object`, whose type is exactly `type`; null when `wanted` is neither
// that type nor one of its public, non-virtual bases. The first match in declaration order wins.
void* Find(void* object, const std::type_info& type, const std::type_info& wanted);

// Calls `visit` with the type itself, then with its public, non-virtual bases depth first in declaration order,
// until `visit` returns true. Returns whether it did.
bool Visit(const std::type_info& type, const std::function<bool(const std::type_info&)>& visit);

} // namespace BaseClasses
} // namespace Wendle::DI

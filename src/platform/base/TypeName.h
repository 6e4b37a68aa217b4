#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

// The namespace-qualified name of a type, as written in the source ("Vesk::Models::PlayerModel").
std::string FullTypeName(const std::type_info& type);
// The type's own name without namespace or enclosing class ("PlayerModel"), template arguments kept.
std::string SimpleTypeName(const std::type_info& type);

template <class T> std::string FullTypeName() { return FullTypeName(typeid(T)); }
template <class T> std::string SimpleTypeName() { return SimpleTypeName(typeid(T)); }

} // namespace Platform

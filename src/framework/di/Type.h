#pragma once

#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Wendle::DI {

// The key of a type in the injector: its identity and its names. A small value; copy it freely.
class Type {
public:
    Type() : _info(&typeid(void)) {}
    explicit Type(const std::type_info& info) : _info(&info) {}
    template <class T> static Type Of() { return Type(typeid(T)); }

    const std::type_info& Info() const { return *_info; }
    // The type's own name, without namespace or enclosing class ("EventBus").
    std::string SimpleName() const;
    // The namespace-qualified name ("Wendle::Signals::EventBus").
    std::string FullName() const;

    bool operator==(const Type& other) const { return *_info == *other._info; }

    struct Hash {
        std::size_t operator()(const Type& type) const { return std::type_index(type.Info()).hash_code(); }
    };

private:
    const std::type_info* _info;
};

} // namespace Wendle::DI

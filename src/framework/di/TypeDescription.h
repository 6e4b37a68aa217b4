#pragma once

#include "framework/di/ConstructorInjectionPoint.h"
#include "framework/di/IInjectionPoint.h"
#include "framework/di/Object.h"
#include "framework/di/Type.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Wendle::DI {

template <class Self, class Base = void> class Members;

// What a class declares for injection: its marked members followed by those of its bases, and its own
// constructors.
struct Declarations {
    InjectionPoints members;
    std::vector<ConstructorDescription> constructors;
};

// What the injector knows of one class: its key, its declarations and its default construction. There is one
// description per class, made on first use and kept for the whole run; any thread may read it.
struct TypeDescription {
    Type type;
    void (*declare)(Declarations& declarations) = nullptr;
    // Null when the class cannot be constructed without arguments.
    Object (*createDefault)() = nullptr;

    // The description of the type itself when it has one, else that of its nearest described base; null when
    // neither has. A class is described once TypeOf names it, and at start-up when it declares members.
    static const TypeDescription* Nearest(const Type& type);
    static void Register(const TypeDescription& description);
};

template <class Self, class Base> Members<Self, Base>* DeclaredWith(void (*)(Members<Self, Base>&));

// Runs the class's declaration. A class declares its members in a public static function
//     static void Injections(Members<Self, Base>& m) { m.Field("_bus", &Self::_bus); }
// naming its nearest base that declares members, if any, whose points then follow its own. A class without
// such a function of its own takes its base's members and declares no constructor.
template <class T> void DeclareInjections(Declarations& declarations) {
    if constexpr (requires { &T::Injections; }) {
        using Declared = std::remove_pointer_t<decltype(DeclaredWith(&T::Injections))>;
        using Self = typename Declared::SelfType;
        using Base = typename Declared::BaseType;
        static_assert(std::is_base_of_v<Self, T>, "Injections must name its own class as Self");
        if constexpr (std::is_same_v<Self, T>) {
            Declared members(declarations);
            T::Injections(members);
            if constexpr (!std::is_void_v<Base>) {
                static_assert(std::is_base_of_v<Base, T>, "Injections must name a base class as Base");
                Declarations inherited;
                DeclareInjections<Base>(inherited);
                declarations.members.insert(declarations.members.end(), inherited.members.begin(),
                                            inherited.members.end());
            }
        } else {
            Declarations inherited;
            DeclareInjections<Self>(inherited);
            declarations.members = std::move(inherited.members);
        }
    }
}

template <class T> Object CreateDefault() { return Object(std::make_shared<T>()); }

// The description of T, registered on the first call.
template <class T> const TypeDescription& TypeOf() {
    static const TypeDescription description = [] {
        TypeDescription made{Type::Of<T>(), &DeclareInjections<T>, nullptr};
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            made.createDefault = &CreateDefault<T>;
        return made;
    }();
    static const bool registered = (TypeDescription::Register(description), true);
    (void)registered;
    return description;
}

} // namespace Wendle::DI

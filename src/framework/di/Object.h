#pragma once

#include "framework/di/BaseClasses.h"
#include "framework/di/Type.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Wendle::DI {

// A shared object of any type, as the injector stores and hands it out. It shares ownership with the
// std::shared_ptr it was made from and remembers the object's run-time type, so it converts to that type and to
// any of its public, non-virtual bases, whichever static type it was made from. An empty Object stands for "no
// value".
class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}
    template <class T> Object(const std::shared_ptr<T>& pointer) {
        if (!pointer) return;
        using Plain = std::remove_cv_t<T>;
        auto* plain = const_cast<Plain*>(pointer.get());
        if constexpr (std::is_polymorphic_v<Plain>) {
            // Keep the complete object, so that conversions may start from its run-time type.
            _type = &typeid(*plain);
            _pointer = std::shared_ptr<void>(pointer, dynamic_cast<void*>(plain));
        } else {
            _type = &typeid(Plain);
            _pointer = std::shared_ptr<void>(pointer, plain);
        }
    }

    explicit operator bool() const { return _pointer != nullptr; }
    // The run-time type; void for an empty Object.
    Type RunTimeType() const { return _type ? Type(*_type) : Type(); }
    const void* Address() const { return _pointer.get(); }

    // The object as a T, sharing its ownership; empty when this is empty or the object is no T.
    template <class T> std::shared_ptr<T> As() const {
        void* found = FindAs(typeid(T));
        return found ? std::shared_ptr<T>(_pointer, static_cast<T*>(found)) : nullptr;
    }
    // Whether the object converts to the type; false for an empty Object.
    bool Fits(const Type& type) const { return FindAs(type.Info()) != nullptr; }

    // Two Objects are equal when they hold the same object.
    bool operator==(const Object& other) const { return _pointer == other._pointer; }

private:
    void* FindAs(const std::type_info& wanted) const {
        return _pointer ? BaseClasses::Find(_pointer.get(), *_type, wanted) : nullptr;
    }

    std::shared_ptr<void> _pointer; // the complete object, for polymorphic types
    const std::type_info* _type = nullptr;
};

} // namespace Wendle::DI

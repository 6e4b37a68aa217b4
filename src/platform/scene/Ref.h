#pragma once

#include <memory>

namespace Platform {

// A weak handle to a scene object or component. It reads as empty once its target has been destroyed, even
// while something else still holds the memory.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& target) : _target(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Weak()) {}

    // The target, or null when it is gone or destroyed. Valid for the current call on the main thread.
    T* Get() const {
        auto locked = _target.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    const std::weak_ptr<T>& Weak() const { return _target; }

    template <class U> bool operator==(const Ref<U>& other) const {
        return !_target.owner_before(other.Weak()) && !other.Weak().owner_before(_target);
    }

private:
    std::weak_ptr<T> _target;
};

} // namespace Platform

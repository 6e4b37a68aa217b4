#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Wendle::Signals {

// What makes two handlers the same receiver.
class HandlerIdentity {
public:
    virtual ~HandlerIdentity() = default;
    virtual bool Equals(const HandlerIdentity& other) const = 0;
    virtual std::size_t Hash() const = 0;
};

// A closure is only ever equal to itself and its copies.
class ClosureIdentity final : public HandlerIdentity {
public:
    bool Equals(const HandlerIdentity& other) const override { return this == &other; }
    std::size_t Hash() const override { return std::hash<const void*>()(this); }
};

// A member function of an object: equal to any handler made again from the same function of the same object.
// The object's lifetime token takes part, so a new object that happens to reuse a dead one's address is a
// different receiver.
template <class Method> class MethodIdentity final : public HandlerIdentity {
public:
    MethodIdentity(std::weak_ptr<const void> token, const void* object, Method method)
        : _token(std::move(token)), _object(object), _method(method) {}

    bool Equals(const HandlerIdentity& other) const override {
        const auto* same = dynamic_cast<const MethodIdentity*>(&other);
        return same && same->_object == _object && same->_method == _method && !_token.owner_before(same->_token) &&
               !same->_token.owner_before(_token);
    }
    std::size_t Hash() const override { return std::hash<const void*>()(_object) ^ typeid(Method).hash_code(); }

private:
    std::weak_ptr<const void> _token;
    const void* _object;
    Method _method;
};

// A handler of a signal taking Args (one signal type, or none), with an identity: handlers made from the same
// member function of the same object are equal, so `Off` finds what `On` added; a closure is equal only to its
// copies. A handler made from an object carries the object's weak lifetime token and does nothing once the
// token has expired, so a receiver that went away without unsubscribing is never called.
template <class... Args> class Handler {
public:
    // A closure: a new identity each time one is made.
    template <class Function>
        requires(!std::same_as<std::decay_t<Function>, Handler> && std::invocable<Function&, const Args&...>)
    Handler(Function function) : _call(std::move(function)), _identity(std::make_shared<const ClosureIdentity>()) {}

    // A member function of an object that lives as long as `token` does.
    template <class Owner, class Method>
        requires std::invocable<Method, Owner*, const Args&...>
    Handler(std::weak_ptr<const void> token, Owner* object, Method method)
        : _call([object, method](const Args&... args) { std::invoke(method, object, args...); }),
          _identity(std::make_shared<const MethodIdentity<Method>>(token, object, method)), _token(std::move(token)),
          _hasToken(true) {}

    // A member function of a shared object, which is its own lifetime token.
    template <class Owner, class Method>
        requires std::invocable<Method, Owner*, const Args&...>
    Handler(const std::shared_ptr<Owner>& object, Method method)
        : Handler(std::weak_ptr<const void>(object), object.get(), method) {}

    // False once the receiver's lifetime token has expired.
    bool Alive() const { return !_hasToken || !_token.expired(); }

    // Calls the handler unless its receiver is gone; the receiver stays alive during the call.
    void operator()(const Args&... args) const {
        if (!_hasToken) return _call(args...);
        const auto alive = _token.lock();
        if (alive) _call(args...);
    }

    bool operator==(const Handler& other) const {
        return _identity == other._identity || _identity->Equals(*other._identity);
    }
    std::size_t Hash() const { return _identity->Hash(); }

    struct Hasher {
        std::size_t operator()(const Handler& handler) const { return handler.Hash(); }
    };

private:
    std::function<void(const Args&...)> _call;
    std::shared_ptr<const HandlerIdentity> _identity;
    std::weak_ptr<const void> _token;
    bool _hasToken = false;
};

} // namespace Wendle::Signals

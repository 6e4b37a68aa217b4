#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class JavaObject;

// What a call through the bridge takes or gives: nothing, a boolean, an int, a float, a text or a reference.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaObject>;

// The one failure of the bridge: a class, field or method that does not exist, an argument of the wrong
// kind, or a call that failed on the other side. Its text says which.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The far side of a reference, written by the bridge's implementation. Its calls run on the main thread and
// answer at once.
class IJavaReference {
public:
    virtual ~IJavaReference() = default;
    // An instance method, or a static one when this is a class reference.
    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) = 0;
    // A static field of a class reference.
    virtual JavaValue GetStatic(std::string_view field) = 0;
};

// A reference to an object or a class on the other side of the bridge, released when it goes (or on Reset).
// An empty reference stands for none. Shared, so that a value can hold it; main thread only.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaReference> reference) : _reference(std::move(reference)) {}

    explicit operator bool() const { return static_cast<bool>(_reference); }
    bool operator==(const JavaObject& other) const { return _reference == other._reference; }
    void Reset() { _reference.reset(); }

    // Calls a method; the result must be of kind R (std::monostate for void). Throws JavaException, also on an
    // empty reference or a result of another kind.
    template <typename R = std::monostate, typename... Arguments>
    R Call(std::string_view method, Arguments&&... arguments) {
        return As<R>(Target().Call(method, {JavaValue(std::forward<Arguments>(arguments))...}), method);
    }
    template <typename R> R GetStatic(std::string_view field) { return As<R>(Target().GetStatic(field), field); }

private:
    IJavaReference& Target() const;
    template <typename R> static R As(JavaValue value, std::string_view name) {
        if (auto* result = std::get_if<R>(&value)) return std::move(*result);
        throw JavaException("unexpected result kind of " + std::string(name));
    }

    std::shared_ptr<IJavaReference> _reference;
};

// The bridge to the platform's Java side: class references by their full names, and the app's current
// activity. Main thread only.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    // Throws JavaException for a class that does not exist.
    virtual JavaObject FindClass(std::string_view name) = 0;
    // None while the app has no activity.
    virtual JavaObject CurrentActivity() = 0;
};

// The bridge that the program installed at start-up. Until then, and in tests that install none, a bridge
// that knows no class and has no activity.
class JavaBridge {
public:
    static IJavaBridge& Current();
    // Not owned: the bridge must outlive its use. Null goes back to the empty bridge.
    static void Install(IJavaBridge* bridge);
};

} // namespace Platform

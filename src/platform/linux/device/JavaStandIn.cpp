/*
 * Keeps two tables by name, one of handlers and one of fixed values, which Method() and Static()
 * fill and Call() and GetStatic() look up.
 */
#include "platform/linux/device/JavaStandIn.h"

namespace Platform {

// Returns the object itself so that registrations can be chained; registering a name again
// replaces its earlier handler.
JavaStandIn& JavaStandIn::Method(std::string name, Handler handler) {
    _methods.insert_or_assign(std::move(name), std::move(handler));
    return *this;
}

JavaStandIn& JavaStandIn::Static(std::string name, JavaValue value) {
    _statics.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

JavaValue JavaStandIn::Call(std::string_view method, const std::vector<JavaValue>& arguments) {
    const auto found = _methods.find(method);
    if (found == _methods.end()) throw JavaException("no method " + std::string(method));
    return found->second(arguments);
}

JavaValue JavaStandIn::GetStatic(std::string_view field) {
    const auto found = _statics.find(field);
    if (found == _statics.end()) throw JavaException("no static field " + std::string(field));
    return found->second;
}

} // namespace Platform

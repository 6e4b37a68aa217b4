#pragma once

#include "platform/device/JavaBridge.h"

#include <functional>
#include <map>
#include <string>

namespace Platform {

// A reference whose methods and static fields are answered by functions, so that the Linux bridge can stand
// in for the few Java objects the app asks for. An unknown name throws JavaException, as a missing method
// would on the other side.
class JavaStandIn : public IJavaReference {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>&)>;

    JavaStandIn& Method(std::string name, Handler handler);
    JavaStandIn& Static(std::string name, JavaValue value);

    JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override;
    JavaValue GetStatic(std::string_view field) override;

    // The argument at `index` as kind T, or JavaException.
    template <typename T> static T Argument(const std::vector<JavaValue>& arguments, std::size_t index) {
        if (index < arguments.size())
            if (auto* value = std::get_if<T>(&arguments[index])) return *value;
        throw JavaException("wrong argument " + std::to_string(index));
    }

private:
    std::map<std::string, Handler, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _statics;
};

} // namespace Platform

#pragma once

#include <stdexcept>
#include <string>

namespace Vesk::Utils {

// A caller passed an argument that cannot be used; the message says why and ParameterName says which.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string parameterName)
        : std::invalid_argument(message), _parameterName(std::move(parameterName)) {}

    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

} // namespace Vesk::Utils

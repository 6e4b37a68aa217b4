#pragma once

#include <stdexcept>
#include <string>

namespace Wendle {

// An argument that must not be empty was empty.
class MissingArgumentError : public std::invalid_argument {
public:
    explicit MissingArgumentError(const std::string& parameterName)
        : std::invalid_argument("Missing argument: " + parameterName), _parameterName(parameterName) {}

    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

} // namespace Wendle

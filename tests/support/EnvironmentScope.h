#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or unsets one environment variable until the scope ends, then puts back what was there.
class EnvironmentScope {
public:
    EnvironmentScope(std::string name, std::optional<std::string> value) : _name(std::move(name)) {
        if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
        Apply(value);
    }
    ~EnvironmentScope() { Apply(_previous); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        if (value)
            setenv(_name.c_str(), value->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }

    std::string _name;
    std::optional<std::string> _previous;
};

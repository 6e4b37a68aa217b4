#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// What awaiting work raises once someone cancelled it. Callers treat it as silent: the user moved on, so
// there is nothing to report.
class OperationCancelled : public std::runtime_error {
public:
    explicit OperationCancelled(const std::string& message = "The operation was cancelled")
        : std::runtime_error(message) {}
};

} // namespace Platform

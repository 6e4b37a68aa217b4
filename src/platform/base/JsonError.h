#pragma once

#include <stdexcept>

namespace Platform {

// Raised when a text is not a JSON document of the expected shape: bad syntax, nesting beyond the depth bound,
// or a root that is not an object where a record is read. The message never quotes the input, so addresses
// with credentials in a broken document cannot reach the log through it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform

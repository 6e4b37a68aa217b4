#pragma once

#include "platform/net/HttpResponse.h"

#include <stdexcept>

namespace Platform {

// A request that brought no usable answer, for code that reports failures as exceptions: the transport's
// failure, or an answer outside 2xx. The message is the response's ErrorText(), which never holds a password.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const HttpResponse& response)
        : std::runtime_error(response.ErrorText()), _status(response.status) {}

    // The status of the answer; 0 when there was none.
    int Status() const { return _status; }

private:
    int _status;
};

} // namespace Platform

#pragma once

#include <stdexcept>

namespace Platform {

// A file whose video properties could not be read: missing, not a video, or not understood.
class VideoPropertiesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform

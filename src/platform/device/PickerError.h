#pragma once

#include <stdexcept>

namespace Platform {

// A picker that could not be shown or broke down, as opposed to one the user left without choosing, which
// answers with no path. The caller hears of it through the pick's future and clears its own busy state.
class PickerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform

#pragma once

#include <string>

namespace Platform {

// One sound track of a medium.
struct AudioTrack {
    std::string id;   // unique within the medium, stable while it is open
    std::string name; // for showing: the track's title, else its language, else its number
    bool operator==(const AudioTrack&) const = default;
};

} // namespace Platform

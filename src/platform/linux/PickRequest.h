#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

// One filter of a file chooser: a name shown to the user and what it lets through, as media types (for
// choosers that know them) and as file-name patterns (for those that do not). A file passes when it matches
// any of them.
struct PickFilter {
    std::string name;
    std::vector<std::string> mediaTypes; // e.g. "image/*"
    std::vector<std::string> patterns;   // e.g. "*.jpg"
};

// What a file chooser is asked to show.
struct PickRequest {
    std::string title;
    std::vector<PickFilter> filters;   // the first is the one in force when the chooser opens
    std::filesystem::path startFolder; // empty: the chooser's own choice
};

} // namespace Platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace App {

// The check every service address passes: an absolute http or https URL with a host, and nothing that a URL
// may not hold unescaped.
class HostAddress {
public:
    // What is wrong with the text as an address, or nothing when it is fine.
    static std::optional<std::string> Problem(std::string_view text);
};

} // namespace App

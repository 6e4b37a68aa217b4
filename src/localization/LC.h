#pragma once

#include <string>
#include <string_view>

// The short way to a text: what every view, command and service calls.
class LC {
public:
    // The key's text in the current locale; "error" when no localisation controller exists.
    static std::string TR(std::string_view key);
};

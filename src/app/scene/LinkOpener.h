#pragma once

#include <string>

namespace App {

// Opens a web page in the user's browser, without a shell and without waiting for it. Only http and https
// addresses are opened; anything else is refused and logged. Main thread.
class LinkOpener {
public:
    // False when the address was refused.
    static bool Open(const std::string& url);
};

} // namespace App

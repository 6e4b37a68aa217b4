#pragma once

#include <string>
#include <string_view>

namespace Vesk::Services {

// A link made fit for log lines and messages: every user name and password is taken out, also those of an
// address carried inside another, as in a play link whose query holds the medium's address, written plainly or
// percent-encoded. Stateless; any thread.
class RedactedLink {
public:
    static std::string From(std::string_view link);
};

} // namespace Vesk::Services

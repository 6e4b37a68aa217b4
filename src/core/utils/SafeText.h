#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Utils {

// Text that came from outside (a link, an address, a path) made fit for a log line, a message to the user or an
// error report: the user name and password of every address in it are left out, also of an address inside a
// link's query, written as is or percent-encoded, and a NUL byte shows as "\0". Stateless; any thread.
class SafeText {
public:
    // An absent text gives the empty one.
    static std::string Of(std::optional<std::string_view> text);
};

} // namespace Vesk::Utils

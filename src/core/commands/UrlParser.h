#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Reads the query parameters of a medium's address, such as "projection" and "stereo". Stateless; any thread.
class UrlParser {
public:
    static constexpr std::string_view TalvovrProtocol = "talvovr://";

    // The parameters by key; an absent or empty address, or one that is not an absolute URI, gives none.
    //
    // An app link ("talvovr://...") is read loosely: whatever follows its first "?" (or the whole rest when
    // there is none) is split at "&"; a part without "=" is skipped, the key is taken as written and the value
    // percent-decoded with "+" left a "+", and a later key replaces an earlier one. Any other address is read as
    // a URL query (see UrlQuery): values without a key are skipped, the values of a repeated key joined by ",".
    static std::map<std::string, std::string> ParseQueryParameters(std::optional<std::string_view> url);

private:
    static std::map<std::string, std::string> ParseAppLinkParameters(std::string_view rest);
};

/*
 * Picks one of two readers by the start of the address: app links are split here by hand, while
 * other addresses go through Uri and UrlQuery. Both fill a std::map, so the result is sorted by
 * key and loses the order of the address.
 */
#include "core/commands/UrlParser.h"

#include "core/commands/UrlQuery.h"
#include "platform/net/Uri.h"

std::map<std::string, std::string> UrlParser::ParseQueryParameters(std::optional<std::string_view> url) {
    if (!url || url->empty()) return {};
    if (url->starts_with(TalvovrProtocol)) return ParseAppLinkParameters(url->substr(TalvovrProtocol.size()));
    const auto uri = Platform::Uri::Parse(*url);
    if (!uri) return {};
    std::map<std::string, std::string> parameters;
    const auto query = Vesk::Commands::UrlQuery::Read(uri->Query());
    // Repeated keys are already joined by UrlQuery, so no assignment here overwrites an earlier
    // one.
    for (const auto& entry : query.Entries())
        if (entry.key && !entry.key->empty()) parameters[*entry.key] = entry.value;
    return parameters;
}

std::map<std::string, std::string> UrlParser::ParseAppLinkParameters(std::string_view rest) {
    if (const auto question = rest.find('?'); question != std::string_view::npos) rest = rest.substr(question + 1);
    std::map<std::string, std::string> parameters;
    while (!rest.empty()) {
        const auto ampersand = rest.find('&');
        const auto part = rest.substr(0, ampersand);
        rest = ampersand == std::string_view::npos ? std::string_view() : rest.substr(ampersand + 1);
        // Only the first "=" splits: "a=b=c" gives the key "a" and the value "b=c". Unlike the URL
        // route, "=x" is kept, under the empty key.
        const auto equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        const auto value = part.substr(equals + 1);
        // A malformed escape leaves the value as written.
        parameters[std::string(part.substr(0, equals))] = Platform::Uri::Decode(value).value_or(std::string(value));
    }
    return parameters;
}

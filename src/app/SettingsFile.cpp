/*
 * Fills a HostSettings from a JSON file, starting with empty addresses and returning them as they
 * are when the file as a whole is unusable. Past that point each member is judged alone, so a bad
 * one costs only its own address. Problems go to the log as warnings, and the caller is not told
 * of them.
 */
#include "app/SettingsFile.h"
#include "app/HostAddress.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace App {

HostSettings SettingsFile::Read(const std::filesystem::path& file) {
    using Platform::Log::Warning;
    HostSettings settings;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        // A missing file is an ordinary case and is passed over in silence.
        if (error != std::errc::no_such_file_or_directory)
            Warning("[SettingsFile] Ignoring {}: {}", file.string(), error.message());
        return settings;
    }
    if (size > MaximumFileBytes) {
        Warning("[SettingsFile] Ignoring {}: it is larger than {} bytes", file.string(), MaximumFileBytes);
        return settings;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // The false turns parse exceptions off: broken or empty text gives a discarded value, which is
    // not an object and so is caught by the next test.
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        Warning("[SettingsFile] Ignoring {}: it is not a JSON object", file.string());
        return settings;
    }

    // Pairs each key with a pointer to the field it fills, so that all the addresses go through
    // the same checks.
    for (auto [key, field] : {std::pair{"media_host", &settings.mediaHost}, std::pair{"site_host", &settings.siteHost},
                              std::pair{"analytics_url", &settings.analyticsUrl}}) {
        const auto member = document.find(key);
        if (member == document.end()) continue;
        if (!member->is_string()) {
            Warning("[SettingsFile] Ignoring \"{}\" in {}: it is not a text", key, file.string());
            continue;
        }
        auto value = member->get<std::string>();
        // An empty text leaves the address unset, as if the member were absent.
        if (value.empty()) continue;
        if (const auto problem = HostAddress::Problem(value)) {
            Warning("[SettingsFile] Ignoring \"{}\" in {}: {}", key, file.string(), *problem);
            continue;
        }
        *field = std::move(value);
    }
    return settings;
}

} // namespace App

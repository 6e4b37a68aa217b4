#pragma once

#include "app/HostSettings.h"

#include <cstdint>
#include <filesystem>

namespace App {

// The settings the user keeps in a file: a JSON object with "media_host", "site_host" and "analytics_url",
// each an http or https URL; other members are ignored. A file that is absent gives nothing; one that cannot
// be read, or a member that is not a usable address, is logged as a warning and gives nothing, so a bad file
// never keeps the app from starting.
class SettingsFile {
public:
    // Larger files are taken for damage rather than settings.
    static constexpr std::uintmax_t MaximumFileBytes = 64 * 1024;

    static HostSettings Read(const std::filesystem::path& file);
};

} // namespace App

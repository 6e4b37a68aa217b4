#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Platform {

// Replaces a file's contents in one step: the bytes go to a fresh file beside it, which is synced to the device
// and then renamed over it. A process killed or a power cut at any moment leaves the old contents or the new,
// whole, and at worst a stray temporary file, whose name ends in TemporarySuffix. The rename itself may be
// lost to a power cut, which leaves the old contents. Any thread; blocking.
class AtomicFile {
public:
    static constexpr std::string_view TemporarySuffix = ".partial";

    // Throws std::filesystem::filesystem_error when the folder is missing or a step fails; the file is then
    // as it was.
    static void Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    static void Replace(const std::filesystem::path& file, std::string_view text);
};

} // namespace Platform

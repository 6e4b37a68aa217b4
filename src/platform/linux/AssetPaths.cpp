/*
 * Tries two asset places one level above the executable's folder, turning a filesystem error into
 * an empty path or a skipped candidate.
 */
#include "platform/linux/AssetPaths.h"

namespace Platform {

std::filesystem::path AssetPaths::Locate(const std::filesystem::path& executableFolder, std::string_view programName) {
    if (executableFolder.empty()) return {};
    // From "/usr/bin" the prefix is "/usr", so "/usr/assets" is tried before
    // "/usr/share/<program>/assets".
    const auto prefix = executableFolder.parent_path();
    for (const auto& candidate : {prefix / "assets", prefix / "share" / programName / "assets"}) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    return {};
}

std::filesystem::path AssetPaths::ExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

} // namespace Platform

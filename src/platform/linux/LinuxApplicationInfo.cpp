/*
 * Answers where the program keeps its files and how it was built. The cache, data and
 * configuration paths all go through AppFolder, which picks a base folder, appends the program's
 * name and creates the result if asked.
 */
#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/base/Log.h"
#include "platform/linux/AssetPaths.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <cstdlib>

namespace Platform {
namespace {

// The XDG base directories are private to their user.
constexpr int FolderMode = 0700;

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // Without $HOME, the password database knows.
    return g_get_home_dir();
}

} // namespace

BuildKind LinuxApplicationInfo::Build() const {
#ifdef NDEBUG
    return BuildKind::Release;
#else
    return BuildKind::Debug;
#endif
}

std::filesystem::path LinuxApplicationInfo::AppFolder(const char* variable, std::string_view fallbackUnderHome,
                                                      Creation creation) const {
    const char* value = std::getenv(variable);
    // An unset and an empty variable both give an empty path, which is not absolute, so both lead
    // to the folder under home.
    std::filesystem::path base = value ? std::filesystem::path(value) : std::filesystem::path();
    // The XDG rules say to ignore a relative path.
    if (!base.is_absolute()) base = HomeFolder() / fallbackUnderHome;
    auto folder = base / _identity.programName;
    // A folder that already exists counts as success and keeps its mode. Failure is only logged
    // and the path returned all the same, so callers must expect that writing there can fail.
    if (creation == Creation::Create && g_mkdir_with_parents(folder.c_str(), FolderMode) != 0)
        Log::Warning("[LinuxApplicationInfo] Cannot create {}: {}", folder.string(), g_strerror(errno));
    return folder;
}

std::filesystem::path LinuxApplicationInfo::TemporaryCachePath() const {
    return AppFolder("XDG_CACHE_HOME", ".cache", Creation::Create);
}

std::filesystem::path LinuxApplicationInfo::PersistentDataPath() const {
    return AppFolder("XDG_DATA_HOME", ".local/share", Creation::Create);
}

std::filesystem::path LinuxApplicationInfo::ConfigurationPath() const {
    // Asking for this path leaves the disk untouched, so the folder may not exist.
    return AppFolder("XDG_CONFIG_HOME", ".config", Creation::Leave);
}

std::filesystem::path LinuxApplicationInfo::AssetsPath() const {
    return AssetPaths::Locate(AssetPaths::ExecutableFolder(), _identity.programName);
}

} // namespace Platform

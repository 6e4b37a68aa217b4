#include "platform/base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace Platform {
namespace {

// Unique among the writers of this process and of any other, so that two writes never share a temporary file.
std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter = 0;
    std::filesystem::path temporary = file;
    temporary +=
        "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + std::string(AtomicFile::TemporarySuffix);
    return temporary;
}

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file, int error) {
    throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

} // namespace

void AtomicFile::Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    Replace(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void AtomicFile::Replace(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path temporary = TemporaryFor(file);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail("Cannot create the file", temporary, errno);
    const auto abandon = [&](const char* what, int error) {
        ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Fail(what, temporary, error);
    };
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) abandon("Cannot write the file", written < 0 ? errno : ENOSPC);
        rest.remove_prefix(static_cast<size_t>(written));
    }
    // On the device before the rename, so that a power cut leaves the old contents or the new, never a renamed
    // file whose blocks were not written yet.
    if (::fsync(descriptor) != 0) abandon("Cannot sync the file", errno);
    if (::close(descriptor) != 0) {
        const int error = errno;
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Fail("Cannot write the file", temporary, error);
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::filesystem::filesystem_error("Cannot replace the file", file, renamed);
    }
}

} // namespace Platform

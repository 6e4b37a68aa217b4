#include "platform/base/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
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
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream) Fail("Cannot create the file", temporary, errno ? errno : EIO);
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream.close();
        if (!stream) {
            const int error = errno ? errno : EIO;
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Fail("Cannot write the file", temporary, error);
        }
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

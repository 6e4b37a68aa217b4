/*
 * Keeps a generated collection in a cache folder and makes it again when its stamp doesn't match
 * the wanted sizes. The stamp is the sole evidence looked at, so it is written last, after the
 * generator has returned without throwing.
 */
#include "samples/SampleCollection.h"

#include "samples/SampleGenerator.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Samples {
namespace {

constexpr std::string_view StampFile = ".made";

std::string Stamp(const SampleSizes& sizes) {
    // With a panorama height of 1024, 30 frames per second and 10 seconds, this gives "meadow 1
    // 2048x1024 30 fps 10 s" and a line end.
    return fmt::format("{} {}x{} {} fps {} s\n", SampleCollection::Make, 2 * sizes.panoramaHeight, sizes.panoramaHeight,
                       sizes.framesPerSecond, sizes.seconds);
}

} // namespace

std::filesystem::path SampleCollection::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "talvo-vesk-samples";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_CACHE_HOME nor HOME is set");
    return std::filesystem::path(home) / ".cache" / "talvo-vesk-samples";
}

bool SampleCollection::IsReady(const std::filesystem::path& folder, const SampleSizes& sizes) {
    std::ifstream input(folder / StampFile);
    // A missing stamp file reads as an empty string, which matches no stamp, so no separate check
    // is needed.
    const std::string stamp{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    return stamp == Stamp(sizes);
}

bool SampleCollection::Ensure(const std::filesystem::path& folder, const SampleSizes& sizes,
                              const std::function<void(std::string_view)>& progress) {
    if (IsReady(folder, sizes)) return false;
    auto partial = folder;
    // The process number keeps two makes running at once out of each other's folders.
    partial += fmt::format(".making-{}", getpid());
    std::filesystem::remove_all(partial);
    try {
        SampleGenerator::Generate(partial, sizes, progress);
        std::ofstream(partial / StampFile) << Stamp(sizes);
        // A rename can't replace a folder that has files in it, so the old one goes first.
        std::filesystem::remove_all(folder);
        std::error_code moved;
        std::filesystem::rename(partial, folder, moved);
        // Another make may have finished first; its collection is as good.
        if (moved && !IsReady(folder, sizes))
            throw std::filesystem::filesystem_error("cannot move", partial, folder, moved);
        if (moved) std::filesystem::remove_all(partial);
    } catch (...) {
        // Clean-up errors are dropped here so that the first failure is the one the caller sees.
        std::error_code ignored;
        std::filesystem::remove_all(partial, ignored);
        throw;
    }
    return true;
}

} // namespace Samples

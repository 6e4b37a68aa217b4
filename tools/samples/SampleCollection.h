#pragma once

#include "samples/SampleSizes.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Samples {

// The collection kept in a cache folder, made once and then reused. A folder counts as made only when its
// stamp names this make of the collection; anything else there is made anew. A make is written beside the
// folder first and moved into place when it is whole, so an interrupted make leaves no half collection.
class SampleCollection {
public:
    // Changes whenever the generator's output changes, so that older caches are made anew.
    static constexpr std::string_view Make = "meadow 1";

    // $XDG_CACHE_HOME/talvo-vesk-samples, or ~/.cache/talvo-vesk-samples.
    static std::filesystem::path DefaultFolder();
    // Whether the folder holds a whole collection of that size.
    static bool IsReady(const std::filesystem::path& folder, const SampleSizes& sizes);
    // Makes the collection in the folder unless it is ready; true when it made it. Throws std::runtime_error.
    static bool Ensure(const std::filesystem::path& folder, const SampleSizes& sizes,
                       const std::function<void(std::string_view)>& progress);
};

} // namespace Samples

#pragma once

#include "samples/SampleSizes.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Samples {

// Makes the sample collection into an empty folder:
//
//     feed_v1.5.json              the home feed: five entries, two with media-info documents
//     info/meadow_360.json        media-info documents, with their preview sheets
//     info/meadow_180_sbs.json
//     media/...                   videos at two qualities each, a separate sound track, the 360° photo,
//                                 preview sheets and the cards' pictures
//
// A 360° video with its sound in a track of its own; a 360° stereo video, one eye above the other; a 180°
// stereo video, side by side; a flat video; a 360° photo. File names carry the projection and packing as
// the app reads them from a name, and the documents say the same.
//
// The documents give every address as HostPlaceholder followed by a path from the folder's root, for the
// server to fill in with its own address. Failures throw std::runtime_error; the folder is then incomplete.
class SampleGenerator {
public:
    static constexpr std::string_view HostPlaceholder = "@HOST@";
    static constexpr std::string_view FeedFile = "feed_v1.5.json";

    // `progress` receives a line of text now and then.
    static void Generate(const std::filesystem::path& folder, const SampleSizes& sizes,
                         const std::function<void(std::string_view)>& progress);
};

} // namespace Samples

#pragma once

#include "media/MediaEnumerations.h"

namespace Vesk::Data {

// How a medium's picture is projected and packed. The empty format is (Undefined, Mono).
struct MediaFormat {
    ProjectionType projection = ProjectionType::Undefined;
    StereoPacking stereo = StereoPacking::Mono;

    bool operator==(const MediaFormat&) const = default;
};

} // namespace Vesk::Data

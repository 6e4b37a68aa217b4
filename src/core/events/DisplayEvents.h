#pragma once

#include "media/MediaEnumerations.h"

// Choices of how a medium is shown and viewed, and the switches into and out of VR mode.

namespace Vesk::Events {

struct SelectDisplayType {
    DisplayType displayType = DisplayType::None;
};

struct SelectStereoPacking {
    Data::StereoPacking packing = Data::StereoPacking::Mono;
};

struct ToggleGyroMode {};

struct ZoomDisplayBy {
    // Degrees of field of view to take away; positive zooms in.
    float zoomDelta = 0;
};

struct EnterVrMode {};

// VR mode was left.
struct VrModeClosed {};

struct RecenterPlayerSignal {};

struct ShowHideVrUi {};

// The sky around the VR panel was clicked.
struct SkyClicked {};

} // namespace Vesk::Events

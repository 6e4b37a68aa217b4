/*
 * Holds the display's type, size and stereo settings. Each setter stores its new value before it
 * emits, so a listener that reads the model back finds the new state.
 */
#include "core/models/DisplayModel.h"

namespace Vesk::Models {

void DisplayModel::SetDisplayType(DisplayType type) {
    // The model starts out with None, so a None request before any other type returns here and is
    // not turned into Flat.
    if (type == _currentDisplayType) return;
    _currentDisplayType = type == DisplayType::None ? DisplayType::Flat : type;
    Emit<DisplayTypeChanged>();
}

DisplayType DisplayModel::GetDisplayType(Data::ProjectionType projection) {
    switch (projection) {
    case Data::ProjectionType::Equirectangular180: return DisplayType::D180;
    case Data::ProjectionType::Equirectangular360: return DisplayType::D360;
    case Data::ProjectionType::Flat:
    case Data::ProjectionType::Undefined: break;
    }
    return DisplayType::Flat;
}

void DisplayModel::SetupDisplayTypeFor(Data::ProjectionType projection) { SetDisplayType(GetDisplayType(projection)); }

// A frame of 1920 by 1080 gives a surface 19.2 wide and 10.8 high.
void DisplayModel::UpdateSize(float width, float height) {
    _displayHeight = DisplayFixedHeight;
    // Without a height the surface takes the shape of 3:2.
    _displayWidth = height > 0 ? width / height * DisplayFixedHeight : 16.2f;
    Emit<AspectRatioChanged>();
}

void DisplayModel::SetStereoPacking(Data::StereoPacking packing) {
    if (packing == _stereoPacking) return;
    _stereoPacking = packing;
    Emit<StereoChanged>();
}

// Shares its signal with SetStereoPacking, so a listener can't tell from StereoChanged which of
// the two settings changed.
void DisplayModel::SetStereoEnabled(bool enable) {
    if (enable == _isStereoEnabled) return;
    _isStereoEnabled = enable;
    Emit<StereoChanged>();
}

} // namespace Vesk::Models

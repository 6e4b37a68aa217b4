#pragma once

#include "framework/context/ModelBase.h"
#include "media/MediaEnumerations.h"

namespace Vesk::Models {

// What the display surface needs: whether it is shown, its type, its size in world units and how the medium
// packs its two eye pictures. The type and the stereo settings announce only real changes; a size update is
// announced every time. Main thread only.
class DisplayModel : public Wendle::Model::ModelBase {
public:
    struct DisplayTypeChanged {};
    struct AspectRatioChanged {};
    struct StereoChanged {};

    // Every size update sets this height, in world units; the width follows the frame's shape.
    static constexpr float DisplayFixedHeight = 10.8f;

    // The surface is shown; on while a show runs.
    bool IsDisplayEnabled = false;

    DisplayType CurrentDisplayType() const { return _currentDisplayType; }
    float DisplayWidth() const { return _displayWidth; }
    float DisplayHeight() const { return _displayHeight; }
    // The user has turned stereo viewing on.
    bool IsStereoEnabled() const { return _isStereoEnabled; }
    Data::StereoPacking StereoPacking() const { return _stereoPacking; }

    // Stores a new type, None as Flat, and emits DisplayTypeChanged. The requested value is compared as given,
    // so None while the type is Flat emits again.
    void SetDisplayType(DisplayType type);
    // The surface for a projection; Curved is never derived from one.
    static DisplayType GetDisplayType(Data::ProjectionType projection);
    void SetupDisplayTypeFor(Data::ProjectionType projection);
    // Frame size in pixels; the surface keeps its fixed height and takes the frame's shape.
    void UpdateSize(float width, float height);
    void SetStereoPacking(Data::StereoPacking packing);
    void SetStereoEnabled(bool enable);

private:
    DisplayType _currentDisplayType = DisplayType::None;
    float _displayWidth = 21.6f;
    float _displayHeight = DisplayFixedHeight;
    bool _isStereoEnabled = false;
    Data::StereoPacking _stereoPacking = Data::StereoPacking::Mono;
};

} // namespace Vesk::Models

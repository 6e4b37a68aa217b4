#pragma once

#include "platform/base/Math.h"
#include "platform/ui/PointerEventData.h"

#include <string>

// A pointer that is a ray in the world rather than a point on the screen: the gaze from the eye along the view
// in VR mode. The VR raycasters cast its ray; to every other raycaster it is an ordinary pointer at its screen
// position. Main thread.
class RayPointerEventData : public Platform::PointerEventData {
public:
    using PointerEventData::PointerEventData;

    // Origin and unit direction in world space.
    Platform::Ray worldSpaceRay{Platform::Vec3(0), Platform::Vec3(0, 0, 1)};

    std::string ToString() const override;
};

#pragma once

#include "platform/ui/BaseRaycaster.h"

#include <cstdint>

namespace Platform {

// Lets pointers reach 3D colliders: it casts the ray of the pointer's screen point through its camera (the
// camera on its own object, else the main one) against the colliders on its event mask and its camera's
// culling mask, nearest first, within the camera's clip range. Objects with colliders then receive the same
// events as UI graphics. Main thread.
class PhysicsRaycaster : public BaseRaycaster {
public:
    static constexpr std::uint32_t AllLayers = ~std::uint32_t{0};

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

    std::uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t layers) { _eventMask = layers; }
    // The event mask and the camera's culling mask together; all layers without a camera.
    std::uint32_t FinalEventMask() const;

private:
    std::uint32_t _eventMask = AllLayers;
};

} // namespace Platform

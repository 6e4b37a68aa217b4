#pragma once

#include "platform/ui/BaseRaycaster.h"

#include <cstdint>

// Lets the gaze reach 3D colliders (the clickable sky, say): it casts the gaze ray of a RayPointerEventData
// against the colliders on its event mask and the main camera's culling mask, nearest first, within the camera's
// clip range. Other pointers find nothing through it. Main thread.
class VRPhysicsRaycaster : public Platform::BaseRaycaster {
public:
    static constexpr int kNoEventMaskSet = -1;

    void Raycast(const Platform::PointerEventData& eventData,
                 std::vector<Platform::RaycastResult>& resultAppendList) override;
    // The scene's main camera.
    Platform::Camera* EventCamera() const override;
    // The event camera's depth, truncated; 16777215 without a camera.
    virtual int Depth() const;

    // The layers the event camera draws (through its eyes, in a viewer) and the event mask together; all
    // layers without a camera.
    std::uint32_t FinalEventMask() const;
    std::uint32_t EventMask() const { return m_EventMask; }
    void SetEventMask(std::uint32_t layers) { m_EventMask = layers; }

    // A world position in framebuffer pixels through the event camera; (0, 0) without one.
    Platform::Vec2 GetScreenPos(Platform::Vec3 worldPosition) const;

private:
    std::uint32_t m_EventMask = static_cast<std::uint32_t>(kNoEventMaskSet);
};

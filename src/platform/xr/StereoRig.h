#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/xr/ViewerLayout.h"

#include <cstdint>
#include <memory>

namespace Platform {

// Split-screen stereo from the camera on its object (the head). While enabled, that camera draws nothing and
// each eye draws its half: one camera at the eye's place, a lens-distance apart, for everything with depth, and
// one at the head's centre for the layers that lie at infinity (panoramas), so that they show no parallax.
// The eye cameras take the head camera's clear colour, culling mask and far plane; they are children of the
// head, so they follow it. Disabling gives the head camera its own settings back. Main thread.
class StereoRig : public Component {
public:
    // The layer that panoramas go on, so that they lie at infinity in a viewer.
    static constexpr int InfinityLayer = 8;
    static constexpr std::uint32_t DefaultInfinityLayers = 1u << InfinityLayer;
    // Near enough for a reticle a hand's width away.
    static constexpr float EyeNearClip = 0.05f;

    explicit StereoRig(std::shared_ptr<const ViewerLayout> layout,
                       std::uint32_t infinityLayers = DefaultInfinityLayers);

    void SetLayout(std::shared_ptr<const ViewerLayout> layout);
    const ViewerLayout& Layout() const { return *_layout; }

    enum class Depth { Near, Infinity };
    Camera* EyeCamera(Eye eye, Depth depth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    std::shared_ptr<Camera> MakeEye(const char* name);

    std::shared_ptr<const ViewerLayout> _layout;
    std::uint32_t _infinityLayers;
    Ref<Camera> _eyes[2][2]; // by eye, then by depth
    // The head camera's own settings, given back when the rig is off.
    std::uint32_t _headMask = ~0u;
    CameraClear _headClear = CameraClear::Colour;
    bool _headSaved = false;
};

} // namespace Platform

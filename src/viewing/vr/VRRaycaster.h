#pragma once

#include "platform/base/Math.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Platform {
class Graphic;
}

// The raycaster of a world-space canvas for the gaze: it meets the gaze ray (a RayPointerEventData) with each
// of the canvas's graphics' rectangles, topmost first, behind no blocking collider and in front of the eye. For
// any other pointer it finds nothing, so the phone's pointers never reach a VR panel through it. Main thread.
class VRRaycaster : public Platform::GraphicRaycaster {
public:
    struct RaycastHit {
        Platform::Graphic* graphic = nullptr;
        Platform::Vec3 worldPos{0};
        bool fromMouse = false;
    };

    // The canvas's own reticle; its graphics are never hit, or the gaze would stop on its own pointer.
    Platform::Ref<Platform::GameObject> pointer;

    void Raycast(const Platform::PointerEventData& eventData,
                 std::vector<Platform::RaycastResult>& resultAppendList) override;

    // The canvas's world camera; null without a canvas.
    Platform::Camera* EventCamera() const override;
    void SetEventCamera(Platform::Camera* camera);

    // The result's world position in framebuffer pixels through the event camera; (0, 0) without one.
    Platform::Vec2 GetScreenPosition(const Platform::RaycastResult& result) const;

    // Whether the ray meets the rectangle (from either side), and where; the zero vector on a miss. The top and
    // right edges belong to the neighbour, so a ray exactly on them misses.
    static bool RayIntersectsRectTransform(const Platform::RectTransform& rect, const Platform::Ray& ray,
                                           Platform::Vec3& worldPos);

private:
    void Raycast(Platform::Canvas& canvas, const Platform::Ray& ray, std::vector<Platform::RaycastResult>& results);
    void GraphicHits(Platform::Canvas& canvas, const Platform::Ray& ray, std::vector<RaycastHit>& results) const;

    std::vector<RaycastHit> m_RaycastResults; // reused from call to call
    static inline std::vector<RaycastHit> s_SortedGraphics;
};

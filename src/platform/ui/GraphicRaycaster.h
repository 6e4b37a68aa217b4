#pragma once

#include "platform/ui/BaseRaycaster.h"

#include <cstdint>
#include <vector>

namespace Platform {

class Canvas;
class Graphic;

// What stands in front of a world-space canvas and hides it from the pointer. There are no 2D colliders in
// this toolkit, so TwoD blocks nothing and All blocks as ThreeD.
enum class BlockingObjects { None, TwoD, ThreeD, All };
// Whether a world-space panel seen from behind can be hit.
enum class ReversedGraphics { Ignore, Hit };

// The raycaster of a canvas, on the canvas's object: it finds the graphics of the canvas's registry under the
// pointer's screen point, each a raycast target whose rect and masks contain the point and whose canvas groups
// let raycasts through, topmost (highest depth) first. A world-space canvas is seen through its event camera,
// and 3D colliders in front of it may block it. Subclasses (a ray for a gaze) reach the canvas, the scene
// settings and the graphics' hits through the protected operations. Main thread.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    // Screen-space canvases sort by their sorting order; those of a world-space one by their camera.
    int SortOrderPriority() const override;

    ReversedGraphics Reversed() const { return _reversed; }
    void SetReversed(ReversedGraphics reversed) { _reversed = reversed; }
    BlockingObjects Blocking() const { return _blocking; }
    void SetBlocking(BlockingObjects blocking) { _blocking = blocking; }
    std::uint32_t BlockingMask() const { return _blockingMask; }
    void SetBlockingMask(std::uint32_t layers) { _blockingMask = layers; }

protected:
    Canvas* GetCanvas() const;
    // Whether the graphic may be hit at all: drawn, a raycast target, and its canvas groups let raycasts in.
    static bool CanBeHit(const Graphic& graphic);
    // The distance along the ray to the first blocking collider, or the largest float.
    float BlockingDistance(const Ray& ray, float maxDistance) const;

private:
    struct Hit {
        Graphic* graphic;
        int depth;
    };

    ReversedGraphics _reversed = ReversedGraphics::Ignore;
    BlockingObjects _blocking = BlockingObjects::None;
    std::uint32_t _blockingMask = ~std::uint32_t{0};
    std::vector<Hit> _hits; // reused from call to call
};

} // namespace Platform

#pragma once

#include "platform/base/Math.h"
#include "platform/render/Colour.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Platform {

// What a camera does to its viewport before drawing into it.
enum class CameraClear {
    Colour, // fills it with the clear colour and clears depth
    Depth,  // clears depth only, keeping what cameras of lower depth drew
    Nothing,
};

// A view of the scene from its object's placement, looking along the object's forward (+z) with +y up, drawn
// into its part of the framebuffer. Cameras draw in increasing depth order; each draws the renderers whose
// object's layer is in its culling mask. Every setter asks the scene to redraw. Main thread.
// Which eye's picture of a stereoscopic medium a camera shows.
enum class ViewEye { Left, Right };

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";
    // The first enabled camera, on an active object, tagged MainCamera; or null.
    static Camera* Main();

    // The size in pixels of the framebuffer the cameras draw into, set by the scene renderer. 1 x 1 until then.
    static void SetTargetSize(int width, int height);
    static Vec2 TargetSize() { return _targetSize; }

    // Vertical field of view in degrees; 60 by default.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Clip plane distances in world units; 0.3 and 1000 by default.
    float NearClip() const { return _near; }
    void SetNearClip(float distance);
    float FarClip() const { return _far; }
    void SetFarClip(float distance);

    CameraClear Clear() const { return _clear; }
    void SetClear(CameraClear clear);
    // Opaque black by default.
    Colour ClearColour() const { return _clearColour; }
    void SetClearColour(Colour colour);
    // Left by default, as for every view that is not a stereo viewer's right eye. Shaders read it as the
    // uniform `viewEye` (0 left, 1 right).
    ViewEye Eye() const { return _eye; }
    void SetEye(ViewEye eye);

    // The drawing order among cameras, lowest first; 0 by default.
    float Depth() const { return _depth; }
    void SetDepth(float depth);
    // One bit a layer (bit n for layer n); all layers by default.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask);

    // The part of the framebuffer it draws into, from its bottom-left corner, in fractions of its size;
    // (0, 0, 1, 1) by default.
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect viewport);
    // The viewport in pixels from the bottom-left corner of the framebuffer.
    Rect PixelRect() const;

    // Width over height: that of the viewport in pixels, unless set.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    // World to the camera's own space (x right, y up, z forward, in world units; scale is ignored).
    Mat4 WorldToView() const;
    // The camera's own space to clip space: for the field of view, aspect and clip planes, unless a custom
    // projection is set, as a stereo viewer sets each eye's off-centre one.
    Mat4 Projection() const;
    void SetCustomProjection(const Mat4& projection);

    // The ray from the near plane through a point of the framebuffer in pixels from its bottom-left corner.
    Ray ScreenPointToRay(Vec2 pixels) const;
    // A world point in framebuffer pixels from the bottom-left corner (x, y), and its distance in front of
    // the camera along its forward (z).
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    static inline Vec2 _targetSize{1, 1};

    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    CameraClear _clear = CameraClear::Colour;
    Colour _clearColour{0, 0, 0, 1};
    float _depth = 0;
    ViewEye _eye = ViewEye::Left;
    std::uint32_t _cullingMask = ~std::uint32_t{0};
    Rect _viewport{0, 0, 1, 1};
    float _aspect = 0; // 0: from the viewport
    Mat4 _customProjection{1};
    bool _hasCustomProjection = false;
};

} // namespace Platform

/*
 * Turns a camera's settings and its object's transform into matrices, and converts between screen
 * pixels and the world. PixelRect scales the viewport to the target, Aspect derives from it, and
 * Projection, ScreenPointToRay and WorldToScreenPoint build on both. A custom projection replaces
 * the one computed from field of view, aspect and clip distances. Setters that change the picture
 * also request a redraw.
 */
#include "platform/render/Camera.h"

#include "platform/render/Redraw.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {

// Looks through the scene anew on each call and takes the first active camera with the tag.
// Callers must expect null, both without a scene and without a match.
Camera* Camera::Main() {
    const Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (Camera* camera : scene->FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && camera->Object().Tag() == MainCameraTag) return camera;
    return nullptr;
}

// At least one pixel each way, so that a target reported as 0 by 0 does not bring zeros into the
// divisions by PixelRect's size.
void Camera::SetTargetSize(int width, int height) { _targetSize = Vec2(std::max(width, 1), std::max(height, 1)); }

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = degrees;
    RequestSceneRedraw();
}

void Camera::SetNearClip(float distance) {
    _near = distance;
    RequestSceneRedraw();
}

void Camera::SetFarClip(float distance) {
    _far = distance;
    RequestSceneRedraw();
}

void Camera::SetClear(CameraClear clear) {
    _clear = clear;
    RequestSceneRedraw();
}

void Camera::SetEye(ViewEye eye) {
    _eye = eye;
    RequestSceneRedraw();
}

void Camera::SetClearColour(Colour colour) {
    _clearColour = colour;
    RequestSceneRedraw();
}

void Camera::SetDepth(float depth) {
    _depth = depth;
    RequestSceneRedraw();
}

void Camera::SetCullingMask(std::uint32_t mask) {
    _cullingMask = mask;
    RequestSceneRedraw();
}

void Camera::SetViewportRect(Rect viewport) {
    _viewport = viewport;
    RequestSceneRedraw();
}

// The viewport is held in fractions of the target: x 0.5, y 0, width 0.5, height 1 on an 800 by
// 600 target gives 400, 0, 400, 600.
Rect Camera::PixelRect() const {
    return {_viewport.x * _targetSize.x, _viewport.y * _targetSize.y, _viewport.width * _targetSize.x,
            _viewport.height * _targetSize.y};
}

// Without a fixed value the ratio is worked out on each call, so it follows the target's size. An
// empty viewport gives 1, which keeps the projection finite.
float Camera::Aspect() const {
    if (_aspect > 0) return _aspect;
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

void Camera::SetAspect(float aspect) {
    // 0 stands for "derive it from the viewport"; negative values and NaN end up there too, as
    // neither is above 0.
    _aspect = aspect > 0 ? aspect : 0;
    RequestSceneRedraw();
}

void Camera::ResetAspect() { SetAspect(0); }

Mat4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // Built from position and rotation alone, so the object's scale does not distort the view.
    // From an unrotated camera at z -5, the world's origin has view z 5.
    return glm::inverse(glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()));
}

void Camera::SetCustomProjection(const Mat4& projection) {
    _customProjection = projection;
    _hasCustomProjection = true;
    RequestSceneRedraw();
}

Mat4 Camera::Projection() const {
    if (_hasCustomProjection) return _customProjection;
    // Left-handed: the view looks along +z, which the projection sends into the screen.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

// Both branches start the ray on the near plane, not at the camera. On a full 800 by 600 viewport,
// pixel (400, 300) becomes (0, 0), straight ahead, and (800, 300) becomes (1, 0), the right edge.
Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const Rect rect = PixelRect();
    const Vec2 viewport = (pixels - Vec2(rect.x, rect.y)) / Vec2(rect.width, rect.height);
    const Vec2 normalised = viewport * 2.0f - 1.0f;
    if (_hasCustomProjection) {
        const Mat4 clipToView = glm::inverse(_customProjection);
        // Clip depth runs from -1 at the near plane to 1 at the far one, so these are the two ends
        // of the pixel's line. The division by w below undoes the perspective.
        const Vec4 nearPoint = clipToView * Vec4(normalised, -1, 1), farPoint = clipToView * Vec4(normalised, 1, 1);
        const Vec3 nearView = Vec3(nearPoint) / nearPoint.w, farView = Vec3(farPoint) / farPoint.w;
        const Transform& transform = GetTransform();
        return {transform.TransformPoint(nearView), glm::normalize(transform.Rotation() * (farView - nearView))};
    }
    // Half the height of the view one unit ahead: 90 degrees gives 1, so at an aspect of 1.5 the
    // right edge lies at x 1.5.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // The direction in the camera's space, scaled to reach the plane one unit in front.
    const Vec3 towardPlane(normalised.x * halfHeight * Aspect(), normalised.y * halfHeight, 1);
    const Transform& transform = GetTransform();
    const Quat rotation = transform.Rotation();
    // towardPlane has a z of 1, so multiplying by _near lands exactly on the near plane.
    // Normalising it first would put the start too close for pixels off the centre.
    return {transform.Position() + rotation * (towardPlane * _near), glm::normalize(rotation * towardPlane)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 view = WorldToView() * Vec4(point, 1);
    const Vec4 clip = Projection() * view;
    // A w of 0 has no place on the screen; the point is then put at the viewport's centre instead
    // of dividing by zero.
    const Vec2 normalised = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    const Rect rect = PixelRect();
    const Vec2 pixels = Vec2(rect.x, rect.y) + (normalised * 0.5f + 0.5f) * Vec2(rect.width, rect.height);
    // The third value is the depth along the view axis, not the straight distance. Points behind
    // the camera get pixels as well, and only a negative depth gives them away.
    return {pixels, view.z};
}

} // namespace Platform

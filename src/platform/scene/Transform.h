#pragma once

#include "platform/base/Math.h"

namespace Platform {

class GameObject;

// Who brings a change of a transform to the screen: the scene, which redraws at once, or whatever draws the
// object, which redraws itself when what it draws has changed (a canvas for a UI object: a hidden or
// unchanged graphic then costs no frame).
enum class TransformRedraw { Scene, Drawer };

// Position, rotation and scale of a scene object relative to its parent, in the frame described in Math.h.
// World values are derived from the parent chain and cached until something in the chain changes.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * Platform::Forward; }
    Vec3 Right() const { return Rotation() * Platform::Right; }
    Vec3 Up() const { return Rotation() * Platform::Up; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
    Vec3 InverseTransformPoint(Vec3 point) const { return Vec3(WorldToLocal() * Vec4(point, 1)); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::inverse(Rotation()) * direction; }

    // Turns the object so that its forward points at the target; safe when the target is where the object is.
    void LookAt(Vec3 target, Vec3 up = Platform::Up) { SetRotation(LookRotation(target - Position(), up)); }
    // Rotates by Euler angles in degrees, about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

    // Increases whenever this transform's world placement may have changed. Renderers compare it to redraw.
    unsigned long Version() const { return _version; }

    // Scene by default. A change redraws the scene when any transform it moves (this one or one below it)
    // is the scene's to redraw.
    TransformRedraw Redraw() const { return _redraw; }
    void SetRedraw(TransformRedraw redraw) { _redraw = redraw; }

private:
    friend class GameObject;
    void Changed();
    // Marks this transform and those below it as moved; true when one of them is the scene's to redraw.
    bool MarkMoved();

    GameObject& _owner;
    Vec3 _localPosition{0};
    Quat _localRotation = Identity();
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldDirty = true;
    unsigned long _version = 0;
    TransformRedraw _redraw = TransformRedraw::Scene;
};

} // namespace Platform

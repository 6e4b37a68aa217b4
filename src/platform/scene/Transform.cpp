/*
 * Keeps placement relative to the parent and derives world values up the parent chain. A setter
 * that changes something marks the whole subtree dirty and raises its versions; the matrix is
 * rebuilt only when LocalToWorld is next asked for.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Changed();
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

// Multiplies scales axis by axis and ignores rotation between levels: (2, 1, 1) above (3, 1, 1)
// gives (6, 1, 1).
Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// World rotation is parent times local, so the parent's inverse goes on the left.
void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (_worldDirty) {
        Mat4 local =
            glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Mat4(1), _localScale);
        const Transform* parent = Parent();
        _localToWorld = parent ? parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

void Transform::Changed() {
    if (!MarkMoved()) return;
    if (Scene* scene = Scene::Current()) scene->RequestRedraw();
}

bool Transform::MarkMoved() {
    _worldDirty = true;
    ++_version;
    bool redraw = _redraw == TransformRedraw::Scene;
    // MarkMoved stands left of ||, so each child is marked even when redraw is already true; the
    // other way round, short-circuiting would skip siblings and leave their matrices stale.
    for (const auto& child : _owner.Children()) redraw = child->GetTransform().MarkMoved() || redraw;
    return redraw;
}

} // namespace Platform

/*
 * Splits the camera on this object into four child cameras, a near and an infinity one for each
 * eye, while the head camera itself draws nothing. OnEnable saves the head's mask and clear mode
 * before blanking them, Apply derives the eyes' settings from those saved values and the layout,
 * and OnDisable puts them back. The eye cameras are made once and then only switched on and off.
 */
#include "platform/xr/StereoRig.h"

#include "platform/scene/GameObject.h"

namespace Platform {

StereoRig::StereoRig(std::shared_ptr<const ViewerLayout> layout, std::uint32_t infinityLayers)
    : _layout(std::move(layout)), _infinityLayers(infinityLayers) {}

void StereoRig::SetLayout(std::shared_ptr<const ViewerLayout> layout) {
    _layout = std::move(layout);
    // While disabled the layout is only stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) Apply();
}

Camera* StereoRig::EyeCamera(Eye eye, Depth depth) const {
    return _eyes[static_cast<int>(eye)][static_cast<int>(depth)].Get();
}

std::shared_ptr<Camera> StereoRig::MakeEye(const char* name) {
    auto object = Object().AddChild(name);
    object->SetLayer(Object().Layer());
    return object->AddComponent<Camera>();
}

void StereoRig::OnEnable() {
    auto* head = GetComponent<Camera>();
    if (!head) {
        Log::Error("[StereoRig] No camera on {} to split into eyes", Object().Name());
        return;
    }
    // Guards the saved values: saving again after the head was blanked would record an empty mask,
    // and the eyes would then draw nothing.
    if (!_headSaved) {
        _headMask = head->CullingMask();
        _headClear = head->Clear();
        _headSaved = true;
    }
    head->SetCullingMask(0);
    head->SetClear(CameraClear::Nothing);
    if (!_eyes[0][0]) {
        _eyes[0][0] = MakeEye("Left Eye");
        _eyes[0][1] = MakeEye("Left Eye at Infinity");
        _eyes[1][0] = MakeEye("Right Eye");
        _eyes[1][1] = MakeEye("Right Eye at Infinity");
    }
    for (auto& pair : _eyes)
        for (auto& eye : pair)
            if (eye) eye->Object().SetActive(true);
    Apply();
}

void StereoRig::Apply() {
    auto* head = GetComponent<Camera>();
    if (!head || !_layout) return;
    // With a head mask of 1111 and infinity layers of 0100 in binary, the infinity cameras get
    // 0100 and the near ones 1011, so no layer is drawn twice for an eye.
    const std::uint32_t infinity = _headMask & _infinityLayers, near = _headMask & ~_infinityLayers;
    for (Eye eye : {Eye::Left, Eye::Right}) {
        const int index = static_cast<int>(eye);
        const EyeView& view = _layout->View(eye);
        const Mat4 projection = _layout->Projection(eye, EyeNearClip, head->FarClip());
        // Drawn in order: the left eye's far and near, then the right eye's, each within its own viewport.
        const float depth = head->Depth() + 1 + static_cast<float>(index) * 2;
        Camera* farEye = _eyes[index][1].Get();
        Camera* nearEye = _eyes[index][0].Get();
        if (!farEye || !nearEye) continue;
        for (Camera* camera : {farEye, nearEye}) {
            camera->SetViewportRect(view.viewport);
            camera->SetCustomProjection(projection);
            camera->SetNearClip(EyeNearClip);
            camera->SetFarClip(head->FarClip());
            camera->SetClearColour(head->ClearColour());
        }
        farEye->SetCullingMask(infinity);
        farEye->SetClear(_headClear == CameraClear::Nothing ? CameraClear::Nothing : CameraClear::Colour);
        farEye->SetDepth(depth);
        // Both infinity cameras stay at the head's centre, so their layers get no parallax from
        // the eye distance; only the near cameras are moved sideways.
        farEye->GetTransform().SetLocalPosition(Vec3(0));
        nearEye->SetCullingMask(near);
        // Keeps the infinity camera's colours but drops its depth, so that near objects cover the
        // distant ones whatever depths those wrote.
        nearEye->SetClear(CameraClear::Depth);
        nearEye->SetDepth(depth + 1);
        nearEye->GetTransform().SetLocalPosition(Vec3(view.offset, 0, 0));
    }
}

void StereoRig::OnDisable() {
    for (auto& pair : _eyes)
        for (auto& eye : pair)
            if (eye) eye->Object().SetActive(false);
    if (auto* head = GetComponent<Camera>(); head && _headSaved) {
        head->SetCullingMask(_headMask);
        head->SetClear(_headClear);
    }
    // Lets the next OnEnable save afresh, picking up changes made to the head camera in the
    // meantime.
    _headSaved = false;
}

void StereoRig::OnDestroy() {
    for (auto& pair : _eyes)
        for (auto& eye : pair)
            if (eye) eye->Object().Destroy();
}

} // namespace Platform

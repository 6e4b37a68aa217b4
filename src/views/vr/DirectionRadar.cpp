/*
 * Each frame the needle's z angle is rebuilt from the camera's and the world's yaw and then
 * corrected for how the device is held; Click bypasses any countdown.
 */
#include "views/vr/DirectionRadar.h"

#include "core/events/DisplayEvents.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

void DirectionRadar::Click() { Emit<Vesk::Events::RecenterPlayerSignal>(); }

void DirectionRadar::Update() {
    auto* needle = directionImage.Get();
    const auto* camera = targetCamera.Get();
    const auto* reference = world.Get();
    if (!needle || !camera || !reference) return;
    const Platform::Vec3 euler = needle->GetTransform().EulerAngles();
    // Camera at 90 and world at 30 give 300; landscape left then makes it 210. Sums past 360 are
    // not wrapped.
    float yaw = 360 - camera->GetTransform().EulerAngles().y + reference->GetTransform().EulerAngles().y;
    const Platform::Input* input = Platform::Input::Current();
    switch (input ? input->Orientation() : Platform::DeviceOrientation::Unknown) {
    case Platform::DeviceOrientation::PortraitUpsideDown: yaw += 180; break;
    case Platform::DeviceOrientation::LandscapeLeft: yaw -= 90; break;
    case Platform::DeviceOrientation::LandscapeRight: yaw += 90; break;
    default: break;
    }
    needle->GetTransform().SetEulerAngles({euler.x, euler.y, yaw});
}

/*
 * Rotates the element by an angle scaled to the frame's duration: a frame of 0.02 seconds turns it
 * by -10 degrees.
 */
#include "views/widgets/SpinnerUI.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

void SpinnerUI::LateUpdate() {
    if (const auto* graphic = Object().GetComponent<Platform::Graphic>(); graphic && graphic->Culled()) return;
    GetTransform().Rotate({0, 0, DegreesPerSecond * Platform::Time::DeltaTime()});
}

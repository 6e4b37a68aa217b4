#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

// The compass: its needle turns against the view's yaw relative to the world, so that it points to the front of
// the medium, and a click recenters at once. Main thread.
class DirectionRadar : public Wendle::Integration::ControlBehaviour {
public:
    // Set in the scene.
    // The needle: an image, or an icon.
    Platform::Ref<Platform::Graphic> directionImage;
    Platform::Ref<Platform::GameObject> targetCamera;
    Platform::Ref<Platform::GameObject> world;

    void Click();

protected:
    void Update() override;
};

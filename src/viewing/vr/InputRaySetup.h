#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GazePointer;
class VRInputModule;

namespace TalvoCore {

// Gives the gaze pointer and the VR input module the object whose forward is the gaze ray, once, when created:
// later changes of `viewTransform` are not passed on. Add it after the three are set. Main thread.
class InputRaySetup : public Platform::Component {
public:
    InputRaySetup(Platform::Ref<Platform::GameObject> viewTransform, Platform::Ref<GazePointer> gazePointer,
                  Platform::Ref<VRInputModule> inputModule)
        : viewTransform(std::move(viewTransform)), gazePointer(std::move(gazePointer)),
          inputModule(std::move(inputModule)) {}

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::GameObject> viewTransform;
    // Each optional.
    Platform::Ref<GazePointer> gazePointer;
    Platform::Ref<VRInputModule> inputModule;
};

} // namespace TalvoCore

/*
 * Hands the view object's reference to the gaze pointer and the input module, skipping whichever
 * is absent.
 */
#include "viewing/vr/InputRaySetup.h"

#include "viewing/vr/GazePointer.h"
#include "viewing/vr/VRInputModule.h"

namespace TalvoCore {

void InputRaySetup::Awake() {
    if (GazePointer* pointer = gazePointer.Get()) pointer->rayTransform = viewTransform;
    if (VRInputModule* module = inputModule.Get()) module->rayTransform = viewTransform;
}

} // namespace TalvoCore

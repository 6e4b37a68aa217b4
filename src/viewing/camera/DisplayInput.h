#pragma once

#include "core/models/UserInputModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/base/Math.h"

#include <memory>

namespace Vesk {

// Turns the pointers of the screen into the gesture state of UserInputModel, once a frame: whether a touch is
// undecided, a drag or pinch, or on a control; whether a tap just ended; how far the finger moved; and whether two
// fingers pinch, which also zooms through ZoomDisplayBy at 0.375 degrees of field of view a pixel of finger
// distance. A mouse drags like one finger; with the left Control key held it pinches around (50, 50). Positions
// are screen pixels from the bottom-left corner. Phone mode only; main thread.
class DisplayInput : public Wendle::Integration::ControlBehaviour {
public:
    static constexpr float ZoomDegreesPerPixel = 0.375f;
    // Where the Control key's simulated second finger rests.
    static constexpr Platform::Vec3 SimulatedSecondPointer{50, 50, 0};

    static void Injections(Wendle::DI::Members<DisplayInput, ControlBehaviour>& m) {
        m.Field("userInputModel", &DisplayInput::userInputModel);
    }

protected:
    void Update() override { ProcessPointers(); }

private:
    struct Pointers {
        int count = 0;
        // The UI event system's id of the primary pointer, for its hit test.
        int primaryId = -1;
    };

    void ProcessPointers();
    Pointers ReadPointers();
    Models::InteractionState Decide(int pointerCount, int primaryId) const;
    bool UpdatePinching(int pointerCount);

    std::shared_ptr<Models::UserInputModel> userInputModel;

    Platform::Vec3 pointerPosition{0};
    Platform::Vec3 pointerInitialPosition{0};
    Platform::Vec3 pointerPreviousPosition{0};
    Platform::Vec3 secondPointerPosition{0};
    float pinchPreviousDistance = 0;
};

} // namespace Vesk

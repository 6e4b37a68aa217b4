/*
 * Runs one pass a frame: read the pointers, settle the gesture state, then publish pinch, tap,
 * zoom and drag to the shared UserInputModel. The model also serves as this code's memory, because
 * the previous frame's state and IsPinching are read back from it before they are overwritten. A
 * press begins undecided and becomes a UI touch or a drag or pinch; once decided, it stays so
 * until no pointer is down.
 */
#include "viewing/camera/DisplayInput.h"

#include "core/events/DisplayEvents.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace Vesk {

using Models::InteractionState;

void DisplayInput::ProcessPointers() {
    // Must come before ReadPointers, which overwrites pointerPosition; otherwise the drag delta
    // would be zero.
    pointerPreviousPosition = pointerPosition;
    const Pointers pointers = ReadPointers();
    const int n = pointers.count;
    InteractionState state = userInputModel->InteractionState;
    userInputModel->IsInteracting = n > 0;

    if (n > 0) {
        if (state == InteractionState::None) {
            // A new press starts with no movement, so the distance from the last touch or mouse
            // position is not taken for a drag.
            pointerInitialPosition = pointerPreviousPosition = pointerPosition;
            state = Decide(n, pointers.primaryId);
        } else if (state == InteractionState::Started) {
            state = Decide(n, pointers.primaryId);
        }
    }

    // Reads last frame's IsPinching, so it has to run before the next line replaces it.
    const bool pinching = UpdatePinching(n);
    userInputModel->IsPinching = pinching && state == InteractionState::DragOrPinch;
    // On release the local state still holds last frame's value. Started therefore means the press
    // ended without becoming a drag, pinch or UI touch, and the reset to None below limits the tap
    // to one frame.
    userInputModel->IsTapped = state == InteractionState::Started && !userInputModel->IsInteracting;
    userInputModel->ZoomDelta = 0;
    userInputModel->DragDelta = Platform::Vec2(0);

    if (userInputModel->IsInteracting && state == InteractionState::DragOrPinch) {
        if (userInputModel->IsPinching) {
            const float distance = glm::distance(pointerPosition, secondPointerPosition);
            userInputModel->ZoomDelta = distance - pinchPreviousDistance;
            // Named first: a braced temporary in the emit would be destroyed twice by the compiler we build with.
            const Events::ZoomDisplayBy zoom{(distance - pinchPreviousDistance) * ZoomDegreesPerPixel};
            // Moves the baseline on, so each frame reports just its own change: fingers going from
            // 200 to 240 pixels apart give a ZoomDelta of 40 and a zoom of 15 degrees.
            pinchPreviousDistance = distance;
            Emit(zoom);
        } else {
            userInputModel->DragDelta = Platform::Vec2(pointerPosition - pointerPreviousPosition);
        }
    }
    userInputModel->InteractionState = userInputModel->IsInteracting ? state : InteractionState::None;
}

DisplayInput::Pointers DisplayInput::ReadPointers() {
    const Platform::Input* input = Platform::Input::Current();
    Pointers pointers;
    // Without focus nothing is read, and the positions keep their values.
    if (!input || !input->HasFocus()) return pointers;

    // Fingers that left show for one more frame in the input's list; they are no longer down.
    std::vector<const Platform::Touch*> down;
    for (const auto& touch : input->Touches())
        if (touch.phase != Platform::TouchPhase::Ended && touch.phase != Platform::TouchPhase::Canceled)
            down.push_back(&touch);
    if (!down.empty()) {
        pointers.count = static_cast<int>(down.size());
        pointers.primaryId = down[0]->id;
        pointerPosition = Platform::Vec3(down[0]->position, 0);
        if (pointers.count == 2) secondPointerPosition = Platform::Vec3(down[1]->position, 0);
        return pointers;
    }

    pointers.primaryId = Platform::PointerEventData::MouseLeftId;
    const bool held = input->MouseButtonHeld(Platform::MouseButton::Primary);
    pointers.count = held ? 1 : 0;
    pointerPosition = Platform::Vec3(input->MousePosition(), 0);
    if (held && input->KeyHeld(Platform::KeyCode::LeftControl)) {
        secondPointerPosition = SimulatedSecondPointer;
        pointers.count = 2;
    }
    return pointers;
}

// The UI test comes first, so a control under the pointer wins over movement and a second finger.
// Two pointers count as a pinch at once; one pointer has to move more than the threshold from
// where it was pressed.
InteractionState DisplayInput::Decide(int pointerCount, int primaryId) const {
    const Platform::EventSystem* events = Platform::EventSystem::Current();
    if (events && events->IsPointerOverGameObject(primaryId)) return InteractionState::UI;
    const bool moved =
        glm::distance(pointerInitialPosition, pointerPosition) > Models::UserInputModel::DragStartThreshold;
    return pointerCount == 2 || moved ? InteractionState::DragOrPinch : InteractionState::Started;
}

bool DisplayInput::UpdatePinching(int pointerCount) {
    const bool wasPinching = userInputModel->IsPinching;
    if (wasPinching && pointerCount == 1) {
        // One finger of a pinch lifted: the other goes on as a drag from where it is, without a jump.
        pointerPreviousPosition = pointerPosition;
        return false;
    }
    if (!wasPinching && pointerCount == 2) {
        // The baseline is the present distance, so a pinch starts with a zoom of 0. This also
        // applies when a third finger interrupted the pinch and has lifted again.
        pinchPreviousDistance = glm::distance(pointerPosition, secondPointerPosition);
        return true;
    }
    return pointerCount == 2;
}

} // namespace Vesk

#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "viewing/vr/RadialSelectorUI.h"

namespace Vesk::Views {

// The switch of gaze (dwell) selection. A click switches it; so does a dwell on the button whatever the mode,
// for its own ring fills while the gaze rests on it, so that gaze selection can be switched on by gaze alone. Its
// two images show the mode. Main thread.
class GazeButtonBehaviour : public Wendle::Integration::ControlBehaviour,
                            public Platform::IPointerEnterHandler,
                            public Platform::IPointerExitHandler {
public:
    // Set in the scene; all optional.
    Platform::Ref<Platform::GameObject> imageGazeOn;
    Platform::Ref<Platform::GameObject> imageGazeOff;
    Platform::Ref<RadialSelectorUI> selector;

    void OnClick();
    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateVisuals(bool on);
    void SetRingActive(bool active);

    int _ringSubscription = 0;
    int _gazeSubscription = 0;
};

} // namespace Vesk::Views

#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "playback/Theater.h"

namespace Vesk::App::View::Player {

// Ties a plain slider of 0 to 1 to the theater itself: it follows the theater's progress each frame and
// seeks it at once, without the seek bar's freeze and without a signal. Main thread.
class TimelineSliderMediator : public Wendle::Integration::ControlBehaviour {
public:
    // Set in the scene.
    Platform::Ref<Theater> theater;
    Platform::Ref<Platform::Slider> timelineSlider;

    // Bound to the slider's change in the scene.
    void HandleSeek(float value);

protected:
    void LateUpdate() override;
};

} // namespace Vesk::App::View::Player

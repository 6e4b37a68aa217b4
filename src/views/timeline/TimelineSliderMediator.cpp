/*
 * Carries progress from the theater to the slider in LateUpdate, and the user's changes back
 * through HandleSeek.
 */
#include "views/timeline/TimelineSliderMediator.h"

namespace Vesk::App::View::Player {

void TimelineSliderMediator::HandleSeek(float value) {
    if (::Theater* show = theater.Get()) show->SeekFast01(value);
}

void TimelineSliderMediator::LateUpdate() {
    ::Theater* show = theater.Get();
    Platform::Slider* slider = timelineSlider.Get();
    // A notifying set would call HandleSeek and make the theater seek to its own progress.
    if (show && slider) slider->SetValueWithoutNotify(show->Progress());
}

} // namespace Vesk::App::View::Player

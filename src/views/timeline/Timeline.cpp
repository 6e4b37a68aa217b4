#include "views/timeline/Timeline.h"

#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

void Timeline::OnPointerDown(Platform::PointerEventData& data) {
    _busy = true;
    // The held handle grows so that it shows from under the finger.
    SetHandleScale(1.5f);
    Slider::OnPointerDown(data);
}

void Timeline::OnPointerUp(Platform::PointerEventData& data) {
    _busy = false;
    SetHandleScale(1);
    Slider::OnPointerUp(data);
    if (PlayerPanel* panel = playerPanel.Get()) panel->Seek(Value());
    _waitForPlayback = true;
    _unfreezeTimestamp = Platform::Time::RealtimeSinceStartup() + FreezeSeconds;
}

void Timeline::OnDisable() {
    _busy = false;
    Slider::OnDisable();
}

void Timeline::LateUpdate() {
    PlayerPanel* panel = playerPanel.Get();
    if (!panel) return;
    if (_busy || _waitForPlayback) {
        if (VideoFrame* preview = videoFrame.Get()) preview->SetValue(Value(), panel->DurationMs());
    } else {
        SetValueWithoutNotify(panel->Progress());
    }
    if (_waitForPlayback) {
        // A paused player does not play on after a seek: its position showing the place dropped on ends the
        // wait instead, or the bar, its preview and the time would stay frozen until the user plays.
        const bool landed = panel->IsPlaying() || std::abs(panel->Progress() - Value()) <= LandedProgress;
        if (Platform::Time::RealtimeSinceStartup() > _unfreezeTimestamp && landed)
            _waitForPlayback = false;
        else
            return;
    }
    if (Platform::Image* played = fill.Get()) played->SetFillAmount(panel->Progress());
    if (Platform::Text* label = timeLabel.Get()) label->SetText(panel->FormattedTime());
}

void Timeline::SetHandleScale(float scale) {
    if (Platform::RectTransform* handle = HandleRect()) handle->GetTransform().SetLocalScale(Platform::Vec3(scale));
}

#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "views/player/PlayerPanel.h"
#include "views/timeline/VideoFrame.h"

// The player's seek bar, a slider of 0 to 1 of the medium. It follows the playback; while its handle is held it
// shows the preview of the handle's place, and at the release it seeks there. After a release it stays where it
// was dropped, preview and all, for at least half a second of real time and until the player plays (or, paused,
// shows the place dropped on), so that it does not jump back while the seek is under way. The fill and the time text
// always show the playback. Main thread.
class Timeline : public Platform::Slider {
public:
    // Set in the scene; all required.
    Platform::Ref<PlayerPanel> playerPanel;
    Platform::Ref<VideoFrame> videoFrame;
    Platform::Ref<Platform::Text> timeLabel;
    Platform::Ref<Platform::Image> fill;

    // How long after a release the bar stays frozen at least, in real seconds.
    static constexpr double FreezeSeconds = 0.5;
    // How near the paused player's progress (0 to 1) must come to the place dropped on for the seek to count
    // as landed.
    static constexpr float LandedProgress = 0.005f;

    bool IsDragging() const { return _busy; }
    bool IsFrozen() const { return _waitForPlayback; }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetHandleScale(float scale);

    bool _busy = false;
    bool _waitForPlayback = false;
    double _unfreezeTimestamp = 0;
};

#pragma once

#include "platform/scene/Component.h"

// Turns a loading mark clockwise, 500 degrees a second of scaled time, so that it stands still while the game
// time is paused. A mark whose graphic is culled (a card scrolled out of its list's view) stands still too, as
// each turn asks for the screen to be drawn again. Main thread.
class SpinnerUI : public Platform::Component {
public:
    static constexpr float DegreesPerSecond = -500;

protected:
    void LateUpdate() override;
};

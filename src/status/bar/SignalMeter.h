#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

#include <optional>
#include <vector>

// What the Wi-Fi and cellular meters share: the icon and its sprites, one for each level.
struct SignalIcon {
    Platform::Ref<Platform::Image> iconImage;
    std::vector<Platform::Sprite> levelSprites;
};

// A status-bar icon that shows a signal's level, asked for every `period` seconds of unscaled time. A failed
// query ends the step before its time is kept, so the next frame asks again. Main thread.
class SignalMeter : public Platform::Component {
protected:
    SignalMeter(SignalIcon icon, float period) : icon(std::move(icon)), period(period) {}

    void Update() override;
    // The level now; none while the meter has no service.
    virtual std::optional<int> ReadLevel() = 0;

private:
    // Shows the sprite of the level, a level outside the sprites being the nearest one.
    void Show(int level) const;

    SignalIcon icon;
    const float period;
    double lastUpdateTime = 0;
};

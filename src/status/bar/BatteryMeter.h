#pragma once

#include "platform/base/Task.h"
#include "platform/device/Battery.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// The status bar's battery: a level bar in the battery's shape and the percentage, or the charging battery
// drawn whole. Read from the platform when enabled and then every `updateDelay` seconds of real time while
// the object is active; an Unknown battery hides both and changes nothing else. Main thread.
class BatteryMeter : public Platform::Component {
public:
    struct Parts {
        Platform::Sprite chargeSprite, defaultSprite;
        Platform::Ref<Platform::Image> scaleImage;
        Platform::Ref<Platform::Text> percentText;
    };
    explicit BatteryMeter(Parts parts);

    float updateDelay = 3;

    // The percentage the bar shows for a level: ceil of the level clamped to 0..1, a level that is a whole
    // percent less a rounding error being that percent (0.07 is 7%).
    static std::string PercentText(float level);

protected:
    void OnEnable() override;

private:
    Platform::Task<> UpdateLoop();
    void UpdateDisplay();

    Platform::Sprite chargeSprite, defaultSprite;
    Platform::Ref<Platform::Image> scaleImage;
    Platform::Ref<Platform::Text> percentText;
    Platform::BatteryStatus batteryStatus = Platform::BatteryStatus::Unknown;
    float batteryLevel = -1;
    Platform::Routine updateRoutine;
};

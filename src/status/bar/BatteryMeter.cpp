#include "status/bar/BatteryMeter.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Wait.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Above a whole percent by no more than this, a float level counts as that percent.
constexpr double PercentTolerance = 1e-4;

float Clamped(float level) { return std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

} // namespace

BatteryMeter::BatteryMeter(Parts parts)
    : chargeSprite(std::move(parts.chargeSprite)), defaultSprite(std::move(parts.defaultSprite)),
      scaleImage(std::move(parts.scaleImage)), percentText(std::move(parts.percentText)) {}

std::string BatteryMeter::PercentText(float level) {
    const double percent = static_cast<double>(Clamped(level)) * 100;
    return fmt::format("{}%", static_cast<int>(std::ceil(percent - PercentTolerance)));
}

void BatteryMeter::OnEnable() {
    updateRoutine.Stop();
    updateRoutine = StartRoutine(UpdateLoop());
}

Platform::Task<> BatteryMeter::UpdateLoop() {
    while (Object().ActiveInHierarchy()) {
        const auto& battery = Platform::Battery::Current();
        batteryStatus = battery.Status();
        batteryLevel = battery.Level();
        UpdateDisplay();
        co_await Platform::RealSeconds(updateDelay);
    }
}

void BatteryMeter::UpdateDisplay() {
    auto* image = scaleImage.Get();
    auto* text = percentText.Get();
    const bool known = batteryStatus != Platform::BatteryStatus::Unknown;
    if (image) image->SetEnabled(known);
    if (text) text->SetEnabled(known);
    if (!known) return;
    if (text) text->SetText(PercentText(batteryLevel));
    if (!image) return;
    const bool charging = batteryStatus == Platform::BatteryStatus::Charging;
    image->SetSprite(charging ? chargeSprite : defaultSprite);
    // The charging battery is drawn whole (its sprites are square, so its aspect is kept); the others are a
    // level bar filled from the left.
    image->SetFill(charging ? Platform::ImageFill::Whole : Platform::ImageFill::Horizontal);
    const bool whole = charging || batteryStatus == Platform::BatteryStatus::Full;
    image->SetFillAmount(whole ? 1.0f : Clamped(batteryLevel));
}

/*
 * Polls the derived meter for a level and turns it into a sprite.
 */
#include "status/bar/SignalMeter.h"

#include "platform/scene/Time.h"

#include <algorithm>

void SignalMeter::Update() {
    const double now = Platform::Time::UnscaledTime();
    if (now - lastUpdateTime < period) return;
    const auto level = ReadLevel();
    if (!level) return;
    Show(*level);
    lastUpdateTime = now;
}

void SignalMeter::Show(int level) const {
    auto* image = icon.iconImage.Get();
    if (!image || icon.levelSprites.empty()) return;
    const int last = static_cast<int>(icon.levelSprites.size()) - 1;
    // With five sprites `last` is 4: level 7 shows sprite 4, and level -1 shows sprite 0.
    image->SetSprite(icon.levelSprites[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

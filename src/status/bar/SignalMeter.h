#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

// What the Wi-Fi and cellular meters share: the icon and its sprites, one for each level.
struct SignalIcon {
    Platform::Ref<Platform::Image> iconImage;
    std::vector<Platform::Sprite> levelSprites;

    // Shows the sprite of the level, a level outside the sprites being the nearest one.
    void Show(int level) const {
        auto* image = iconImage.Get();
        if (!image || levelSprites.empty()) return;
        const int last = static_cast<int>(levelSprites.size()) - 1;
        image->SetSprite(levelSprites[static_cast<std::size_t>(std::clamp(level, 0, last))]);
    }
};

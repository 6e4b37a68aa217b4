#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace App {

// The home screen: room for the status bar, the collection's title with reload and settings, the scrolling grid of
// cards (or, where no feed can come, a hint to open a file), and Gallery and Files at the bottom. Its root object
// is the home screen group.
class HomeScreen {
public:
    static Platform::GameObject& Build(Platform::Scene& scene);
};

} // namespace App

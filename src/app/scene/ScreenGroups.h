#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "views/widgets/UiManager.h"

namespace App {

// The screen groups and what stands above every group: the manager that shows one group at a time, and the
// message overlay. Screens built later join their group through the manager's AddToGroup.
class ScreenGroups {
public:
    static UiManager& Build(Platform::Scene& scene, UiManager::Groups groups);
};

} // namespace App

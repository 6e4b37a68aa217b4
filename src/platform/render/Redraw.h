#pragma once

#include "platform/scene/Scene.h"

namespace Platform {

// Marks the picture of the current scene as changed. Setters of what is drawn call it, so that the next frame
// draws; outside a scene it does nothing.
inline void RequestSceneRedraw() {
    if (Scene* scene = Scene::Current()) scene->RequestRedraw();
}

} // namespace Platform

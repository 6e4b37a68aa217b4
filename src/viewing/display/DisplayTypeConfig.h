#pragma once

#include "media/MediaEnumerations.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

// How the display looks for one display type: the template whose local pose the display object takes, the
// mesh it draws (kept for the panoramas, replaced by a generated one for the screens) and the material.
// Each may be none. Scene data.
struct DisplayTypeConfig {
    DisplayType displayType = DisplayType::None;
    // A transform is a part of its object, so the template is held through its object.
    Platform::Ref<Platform::GameObject> sourceTransform;
    std::shared_ptr<Platform::Mesh> displayMesh;
    std::shared_ptr<Platform::Material> displayMaterial;
    // What ray casts meet where it is not the drawn mesh: the 360° type draws a box and is hit on its sphere.
    std::shared_ptr<Platform::Mesh> colliderMesh;
};

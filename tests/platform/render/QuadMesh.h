#pragma once

#include "platform/render/Mesh.h"

#include <memory>

// A flat quad facing a camera that looks along +z: corners bottom left, bottom right, top right, top left.
inline std::shared_ptr<Platform::Mesh> MakeQuad(float width, float height) {
    auto mesh = std::make_shared<Platform::Mesh>("Quad");
    mesh->SetPositions({{-width / 2, -height / 2, 0},
                        {width / 2, -height / 2, 0},
                        {width / 2, height / 2, 0},
                        {-width / 2, height / 2, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 3, 1, 1, 3, 2});
    return mesh;
}

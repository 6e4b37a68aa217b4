#include "app/scene/MainScene.h"

#include "platform/render/Camera.h"

namespace App {

void MainScene::Build(Platform::Scene& scene) {
    auto camera = scene.CreateObject("Main Camera");
    camera->SetTag(Platform::Camera::MainCameraTag);
    auto& view = *camera->AddComponent<Platform::Camera>();
    // The picture stands on black, as in every player.
    view.SetClearColour({0, 0, 0, 1});
}

} // namespace App

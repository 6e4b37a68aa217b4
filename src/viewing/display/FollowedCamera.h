#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The camera a follower goes by: the one it was given, else the main camera's object, which it keeps from then
// on. Null while there is neither.
inline const Platform::GameObject* FollowedCamera(Platform::Ref<Platform::GameObject>& camera) {
    if (!camera) {
        if (Platform::Camera* main = Platform::Camera::Main()) camera = main->Object().shared_from_this();
    }
    return camera.Get();
}

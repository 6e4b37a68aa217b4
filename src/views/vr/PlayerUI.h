#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The floating player interface of VR mode: its own object is the interface. Main thread.
class PlayerUI : public Platform::Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

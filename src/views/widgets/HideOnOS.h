#pragma once

#include "platform/scene/Component.h"

// Removes an object marked for one system when it starts. The running system is not tested: an object marked
// for Android goes wherever the app runs.
class HideOnOS : public Platform::Component {
public:
    enum class HideOn { None = 0, Win = 1, Androiod = 2 };

    explicit HideOnOS(HideOn hideOn) : hideOn(hideOn) {}

protected:
    void Start() override;

private:
    HideOn hideOn;
};

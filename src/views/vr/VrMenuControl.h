#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Vesk::Views::Player {

// Opens and closes the VR settings and quality menus on the phone popups' signals. Unlike the phone's, the
// quality menu opens alone and the settings leave it as it is; a chosen quality closes both. Every enable starts
// closed. Main thread.
class VrMenuControl : public Wendle::Integration::ControlBehaviour {
public:
    // Set in the scene.
    Platform::Ref<Platform::GameObject> settingsMenu;
    Platform::Ref<Platform::GameObject> qualityMenu;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSettings();
    void CloseAll();
    void ToggleQuality();
    void QualityChosen();
};

} // namespace Vesk::Views::Player

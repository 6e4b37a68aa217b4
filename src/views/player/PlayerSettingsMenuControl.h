#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Views::Player {

// Decides which of the player's popups are open: the settings, and over them the quality list. It opens on
// OpenPlayerSettings, toggles the list on ToggleQualityMenu, closes on ClosePlayerSettings, and closes itself
// once a quality is chosen. Every enable starts it closed. Main thread.
class PlayerSettingsMenuControl : public Wendle::Integration::ControlBehaviour {
public:
    enum class Popup : std::int32_t { None = 0, Settings = 1, Quality = 2 };

    // Set in the scene; the shield, a backdrop behind open popups, is optional.
    Platform::Ref<Platform::GameObject> screenShield;
    Platform::Ref<Platform::GameObject> settingsPopup;
    Platform::Ref<Platform::GameObject> qualityPopup;

    bool IsPopupActive() const { return _activePopup != Popup::None; }
    Popup ActivePopup() const { return _activePopup; }

    // Bound to the popups' close buttons and the shield.
    void OnCloseClick();

    static std::string_view Name(Popup popup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void ToggleQuality();
    void Close();
    void CloseAfterChoice();
    void UpdateView();

    Popup _activePopup = Popup::None;
};

} // namespace Vesk::Views::Player

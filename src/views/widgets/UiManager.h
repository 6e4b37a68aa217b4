#pragma once

#include "core/models/PlayerModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

// Shows one screen group at a time (home, the player's controls, the app settings or the VR interface) with the
// orientation policy that goes with it, following the core's signals; the app opens on home. An object may be in
// several groups, and stays active while any shown group holds it. Main thread.
class UiManager : public Wendle::Integration::ControlBehaviour {
public:
    using Group = std::vector<Platform::Ref<Platform::GameObject>>;
    struct Groups {
        Group homeObjects;
        Group videoObjects;
        Group settingsObjects;
        Group vrObjects;
    };

    explicit UiManager(Groups groups);

    static void Injections(Wendle::DI::Members<UiManager, ControlBehaviour>& m) {
        m.Field("userViewModel", &UiManager::userViewModel);
        m.Field("playerModel", &UiManager::playerModel);
    }

    // For screens built after the manager: adds an object to a group, shown or hidden as that group is now.
    enum class GroupName { Home, Video, Settings, Vr };
    void AddToGroup(GroupName group, Platform::Ref<Platform::GameObject> object);

protected:
    void OnCreated() override;
    void Start() override;

private:
    Group& GroupOf(GroupName name);
    void ActivateObjects(const Group& group);
    void SwitchToHome();
    void SwitchToVideo();
    void SwitchToSettings();
    void SwitchToVR();
    void SwitchFromVR();

    Group homeObjects;
    Group videoObjects;
    Group settingsObjects;
    Group vrObjects;
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
    std::shared_ptr<Vesk::Models::PlayerModel> playerModel;
    const Group* _shown = nullptr;
};

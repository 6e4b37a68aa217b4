/*
 * Shows one of four screen groups at a time and sets the orientation that goes with it. OnCreated
 * ties application events to the switch methods, and these go through ActivateObjects, which
 * records the group on show in _shown. AddToGroup uses that record to bring a new object into
 * line, and SwitchFromVR uses it to tell whether the VR group is still on show.
 */
#include "views/widgets/UiManager.h"

#include "core/events/DisplayEvents.h"
#include "core/events/NavigationEvents.h"
#include "core/models/PlayerModel.h"
#include "views/widgets/ScreenOrientationManager.h"

#include <stdexcept>

UiManager::UiManager(Groups groups)
    : homeObjects(std::move(groups.homeObjects)), videoObjects(std::move(groups.videoObjects)),
      settingsObjects(std::move(groups.settingsObjects)), vrObjects(std::move(groups.vrObjects)) {
    for (const Group* group : {&homeObjects, &videoObjects, &settingsObjects, &vrObjects})
        for (const auto& object : *group)
            if (!object) throw std::invalid_argument("Every entry of a screen group must be a scene object");
}

void UiManager::OnCreated() {
    ControlBehaviour::OnCreated();
    On<Vesk::Events::OpenAppSettings>(&UiManager::SwitchToSettings);
    On<Vesk::Models::PlayerModel::PlaybackSuccess>(&UiManager::SwitchToVideo);
    On<Vesk::Models::PlayerModel::PlaybackFailed>(&UiManager::SwitchToHome);
    On<Vesk::Events::NavigateHome>(&UiManager::SwitchToHome);
    On<Vesk::Events::EnterVrMode>(&UiManager::SwitchToVR);
    On<Vesk::Events::VrModeClosed>(&UiManager::SwitchFromVR);
}

void UiManager::Start() {
    ActivateObjects(homeObjects);
    ScreenOrientationManager::SetPortraitOnly();
}

UiManager::Group& UiManager::GroupOf(GroupName name) {
    switch (name) {
    case GroupName::Home: return homeObjects;
    case GroupName::Video: return videoObjects;
    case GroupName::Settings: return settingsObjects;
    case GroupName::Vr: break;
    }
    return vrObjects;
}

void UiManager::AddToGroup(GroupName name, Platform::Ref<Platform::GameObject> object) {
    if (!object) throw std::invalid_argument("Every entry of a screen group must be a scene object");
    Group& group = GroupOf(name);
    group.push_back(object);
    // Applying the shown group again gives the new object its state: one added to settings while
    // home shows is hidden at once. Before a group has been shown, the object is left as it is.
    if (_shown) ActivateObjects(*_shown);
}

// The argument must be one of the four member groups, as groups are told apart by address and
// _shown keeps the pointer. Hiding comes before showing, so an object listed in both home and
// video ends up active for either.
void UiManager::ActivateObjects(const Group& group) {
    for (const Group* other : {&homeObjects, &videoObjects, &settingsObjects, &vrObjects}) {
        if (other == &group) continue;
        for (const auto& object : *other)
            if (auto* target = object.Get()) target->SetActive(false);
    }
    for (const auto& object : group)
        if (auto* target = object.Get()) target->SetActive(true);
    _shown = &group;
}

void UiManager::SwitchToHome() {
    ActivateObjects(homeObjects);
    ScreenOrientationManager::SetPortraitOnly();
}

void UiManager::SwitchToVideo() {
    // Playback that succeeds during VR must not replace the VR group. SwitchFromVR comes through
    // here too, so IsVrMode has to be false by the time VR closes for the video group to appear.
    if (userViewModel->IsVrMode) return;
    ActivateObjects(videoObjects);
    ScreenOrientationManager::SetPortraitOnly();
}

void UiManager::SwitchToSettings() {
    ActivateObjects(settingsObjects);
    ScreenOrientationManager::SetPortraitOnly();
}

void UiManager::SwitchToVR() {
    ActivateObjects(vrObjects);
    ScreenOrientationManager::SetLandscapeForVr();
}

void UiManager::SwitchFromVR() {
    // A failure or the way home already put home in place of the VR interface: it stays.
    if (_shown != &vrObjects) {
        ScreenOrientationManager::SetPortraitOnly();
        return;
    }
    if (playerModel->HasMedia())
        SwitchToVideo();
    else
        SwitchToHome();
}

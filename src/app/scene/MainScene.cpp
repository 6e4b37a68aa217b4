#include "app/scene/MainScene.h"

#include "app/scene/AppServices.h"
#include "app/scene/CameraRig.h"
#include "app/scene/ConsentDialog.h"
#include "app/scene/HomeScreen.h"
#include "app/scene/PlayerScreen.h"
#include "app/scene/ScreenGroups.h"
#include "app/scene/SettingsScreen.h"
#include "app/scene/TheaterScene.h"
#include "app/scene/VrScene.h"
#include "app/scene/VrScreen.h"
#include "localization/LocaleTableLoader.h"
#include "localization/LocalizationController.h"
#include "platform/device/LocaleEnvironment.h"
#include "platform/device/Preferences.h"
#include "platform/ui/UiBuilder.h"
#include "theme/ThemeManager.h"

namespace App {
namespace {

// First of the app's components, so that every text that looks itself up finds its locale.
void AddLocalization(Platform::Scene& scene, const Platform::IApplicationInfo& info) {
    scene.CreateObject("Localization")
        ->AddComponent<LocalizationController>(LocaleTableLoader::Load(info.AssetsPath() / "locales"),
                                               Platform::Preferences::Store(),
                                               Platform::LocaleEnvironment::FromProcess().Language());
}

// Before every themed element, so that each finds the preferred theme loaded when it is created; the manager
// then follows the preference for as long as the app runs.
void AddThemeManager(Platform::Scene& scene) { scene.CreateObject("Theme Manager")->AddComponent<ThemeManager>(); }

} // namespace

void MainScene::Build(Platform::Scene& scene, const Platform::IApplicationInfo& info) {
    AddLocalization(scene, info);
    AddThemeManager(scene);
    AppServices::Build(scene);
    // One for every screen: each screen builds its own canvas, and pointers reach them all through it.
    auto& eventSystem = Platform::UiBuilder::CreateEventSystem(scene);
    // Before every screen: its display-mode controller must be the first to hear of a new medium.
    CameraRig::Build(scene, eventSystem);
    VrScene::Build(scene);
    TheaterScene::Build(scene);
    Platform::GameObject& home = HomeScreen::Build(scene);
    PlayerScreen::Objects player = PlayerScreen::Build(scene);
    const Platform::Ref<Platform::GameObject> settings = SettingsScreen::Build(scene, info);
    Platform::GameObject& vr = VrScreen::Build(scene);
    ScreenGroups::Build(scene, {.homeObjects = {home.shared_from_this()},
                                .videoObjects = player.videoObjects,
                                .settingsObjects = {settings},
                                .vrObjects = {vr.shared_from_this()}});
    // Above every screen and in no group: it asks once, whichever screen is up.
    ConsentDialog::Build(scene);
}

} // namespace App

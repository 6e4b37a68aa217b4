/*
 * Builds the bar by instantiating one child of this object per template.
 */
#include "status/bar/InfoBar.h"

#include "platform/scene/GameObject.h"

void InfoBar::BuildInfoBar() {
    AddClock();
    AddBatteryMater();
    AddWiFi();
    AddCelular();
}

void InfoBar::AddFromTemplate(const Platform::ObjectTemplate& objectTemplate, const char* name) {
    // An unset template leaves its element out; the others are still built.
    if (!objectTemplate) return;
    Platform::Scene::Current()->Instantiate(objectTemplate, name, &Object());
}

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

// The status bar: when it starts, it builds its elements from the scene's templates as its own children, in
// this order: the clock, the battery meter, the Wi-Fi meter and the cellular meter. This app counts as a
// phone build, so all four are there. Main thread.
class InfoBar : public Platform::Component {
public:
    struct Templates {
        Platform::ObjectTemplate clockTemplate, batteryMeterTemplate, wifiTemplate, celularTemplate;
    };
    explicit InfoBar(Templates templates) : templates(std::move(templates)) {}

protected:
    void Start() override { BuildInfoBar(); }

private:
    void BuildInfoBar();
    void AddFromTemplate(const Platform::ObjectTemplate& objectTemplate, const char* name);
    void AddClock() { AddFromTemplate(templates.clockTemplate, "Clock"); }
    void AddBatteryMater() { AddFromTemplate(templates.batteryMeterTemplate, "Battery"); }
    void AddWiFi() { AddFromTemplate(templates.wifiTemplate, "Wi-Fi"); }
    void AddCelular() { AddFromTemplate(templates.celularTemplate, "Cellular"); }

    Templates templates;
};

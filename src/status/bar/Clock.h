#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <ctime>
#include <string>

// The status bar's local time, "HH:mm", refreshed at most once a second of real time. Until the first second
// since start-up has passed it shows what the scene gave the text. Main thread.
class Clock : public Platform::Component {
public:
    explicit Clock(Platform::Ref<Platform::Text> textUi) : textUi(std::move(textUi)) {}

    // The local time as the bar shows it.
    static std::string Format(std::time_t time);

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Text> textUi;
    double lastUpdateRealtime = 0;
};

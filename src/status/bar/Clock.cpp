/*
 * Writes the local hour and minute to the text, at a pace set by real time.
 */
#include "status/bar/Clock.h"

#include "platform/scene/Time.h"

#include <fmt/format.h>

#include <ctime>

std::string Clock::Format(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

void Clock::Update() {
    if (Platform::Time::RealtimeSinceStartup() - lastUpdateRealtime < 1.0) return;
    if (auto* text = textUi.Get()) text->SetText(Format(std::time(nullptr)));
    // Kept even when the text is absent, so the next try is still a second away.
    lastUpdateRealtime = Platform::Time::RealtimeSinceStartup();
}

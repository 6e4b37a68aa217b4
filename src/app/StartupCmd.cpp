/*
 * Logs the event's message, targets 60 frames a second, then loads the preferences.
 */
#include "app/StartupCmd.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"

void StartupCmd::Execute(const StartupEvent& e) {
    Platform::Log::Info("[StartupCmd] {}", e.message);
    Platform::Time::SetTargetFrameRate(60);
    preferences->Load();
}

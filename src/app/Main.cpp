#include "app/LaunchSettings.h"
#include "app/Product.h"
#include "app/Program.h"
#include "platform/base/Log.h"
#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/linux/SoftwareRenderer.h"
#include "platform/video/MediaFramework.h"
#include "platform/video/VideoSession.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const auto identity = App::ProductIdentity();
    const Platform::LinuxApplicationInfo info(identity);
    auto launch = App::LaunchSettings::Resolve(std::vector<std::string_view>(argv + 1, argv + argc), identity.version,
                                               info.ConfigurationPath() / "settings.json");
    if (const auto* exit = std::get_if<App::ProgramExit>(&launch)) return exit->Report();
    const auto& settings = std::get<App::LaunchSettings>(launch);
    Platform::SoftwareRenderer::PrepareStart(settings.window
                                                 ? Platform::Extent{settings.window->width, settings.window->height}
                                                 : Platform::WindowParameters{}.logicalSize);
    Platform::MediaFramework::PrepareStart(info.TemporaryCachePath() / "media-framework");
    const int status = App::Program(std::get<App::LaunchSettings>(std::move(launch)), info).Run();
    // Everything the app keeps is written by now. A pipeline that hangs in stopping would hold the process here
    // for good, in the teardown of the statics; the process leaves without them.
    if (!Platform::VideoSession::TeardownsEnd(std::chrono::milliseconds(500))) {
        Platform::Log::Warning("[Program] A video did not stop within 0.5 s; leaving without waiting for it");
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

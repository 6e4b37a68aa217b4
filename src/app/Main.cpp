#include "app/LaunchSettings.h"
#include "app/Product.h"
#include "app/Program.h"
#include "platform/linux/LinuxApplicationInfo.h"

int main(int argc, char** argv) {
    const auto identity = App::ProductIdentity();
    const Platform::LinuxApplicationInfo info(identity);
    auto launch = App::LaunchSettings::Resolve(std::vector<std::string_view>(argv + 1, argv + argc), identity.version,
                                               info.ConfigurationPath() / "settings.json");
    if (const auto* exit = std::get_if<App::ProgramExit>(&launch)) return exit->Report();
    return App::Program(std::get<App::LaunchSettings>(std::move(launch)), info).Run();
}

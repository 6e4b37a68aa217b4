#pragma once

#include "core/commands/UrlQuery.h"
#include "core/events/DeepLinkReceived.h"
#include "core/models/SettingsModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"
#include "framework/signals/EventBus.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Commands {

// Decides what a link that opened the app asks for:
//
//   talvovr://play?url=ADDRESS&type=video&vr=true   open a medium, then VR mode when asked
//   talvovr://open?url=FEED                         load another collection
//   talvovr://url=...  talvovr://type=...           older forms of the play link
//   file:///path, or a path beginning /private or /var: open that local file
//
// Anything else, and a path with a NUL byte in it, is refused with a message to the user.
class HandleDeepLinkCommand : public Wendle::ICommand<Services::DeepLinkReceived> {
public:
    static constexpr std::string_view TalvovrScheme = "talvovr://";
    static constexpr std::string_view FileScheme = "file://";

    std::shared_ptr<Models::SettingsModel> settings;
    std::shared_ptr<Wendle::Signals::EventBus> _bus;

    static void Injections(Wendle::DI::Members<HandleDeepLinkCommand>& m) {
        m.Field("settings", &HandleDeepLinkCommand::settings);
        m.Field("_bus", &HandleDeepLinkCommand::_bus);
    }

    void Execute(const Services::DeepLinkReceived& e) override;

    // The decoded path of a file URL, without its host; the link itself when it is no absolute URI.
    static std::string ExtractLocalPath(const std::string& fileUrl);

private:
    void HandleTalvovrDeepLink(std::string link);
    void HandlePlayMedia(const UrlQuery& query);
    void HandleOpenCollection(const UrlQuery& query);
    void OpenLocalFile(const std::string& path, const std::string& link);
    // The localised text of the key, with ": " and the detail behind it when there is one.
    void TellUser(std::string_view key, std::optional<std::string_view> detail = std::nullopt);
};

} // namespace Vesk::Commands

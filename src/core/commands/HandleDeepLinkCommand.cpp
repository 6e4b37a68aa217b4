#include "core/commands/HandleDeepLinkCommand.h"

#include "core/commands/MediaOpening.h"
#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/models/PlayerModel.h"
#include "core/models/TheaterModel.h"
#include "core/utils/SafeText.h"
#include "framework/context/RootContext.h"
#include "localization/LC.h"
#include "media/AsciiCase.h"
#include "media/MediaParser.h"
#include "platform/base/Log.h"
#include "platform/net/Uri.h"

namespace Vesk::Commands {
namespace {

using Platform::Log::Info;

constexpr std::string_view OlderTypeForm = "talvovr://type=";
constexpr std::string_view OlderUrlForm = "talvovr://url=";

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// "true" or "false" in any letter case, blanks around it ignored; nothing for any other text.
std::optional<bool> ParseBoolean(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const auto word = Utils::ToLowerAscii(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

// The host of an app link as written: the URI's own host part is lower-cased, and actions compare exactly.
std::string ActionOf(std::string_view link) {
    auto authority = link.substr(HandleDeepLinkCommand::TalvovrScheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return std::string(authority.substr(0, authority.rfind(':')));
}

} // namespace

void HandleDeepLinkCommand::Execute(const Services::DeepLinkReceived& e) {
    const std::string link = e.Url().value_or("");
    Info("[HandleDeepLinkCommand] Handling deep link: {}", Vesk::Utils::SafeText::Of(link));
    if (link.starts_with(FileScheme)) {
        OpenLocalFile(ExtractLocalPath(link), link);
    } else if (link.starts_with("/private") || link.starts_with("/var")) {
        OpenLocalFile(link, link);
    } else if (link.starts_with(TalvovrScheme)) {
        HandleTalvovrDeepLink(link);
    } else {
        TellUser("error.deeplink_unsupported", link);
    }
}

std::string HandleDeepLinkCommand::ExtractLocalPath(const std::string& fileUrl) {
    const auto uri = Platform::Uri::Parse(fileUrl);
    if (!uri) {
        Platform::Log::Warning("[HandleDeepLinkCommand] Malformed file URI: {}", Vesk::Utils::SafeText::Of(fileUrl));
        return fileUrl;
    }
    // A parsed URI has no malformed escape left.
    return Platform::Uri::Decode(uri->Path()).value_or(uri->Path());
}

void HandleDeepLinkCommand::OpenLocalFile(const std::string& path, const std::string& link) {
    // No file has a NUL in its name: whatever follows one would be cut off on the way to the system.
    if (HasNul(path)) {
        Platform::Log::Warning("[HandleDeepLinkCommand] Refused a path with a NUL byte: {}",
                               Vesk::Utils::SafeText::Of(link));
        TellUser("error.deeplink_unsupported", link);
        return;
    }
    _bus->Dispatch(Events::OpenMediaUrl{path, Data::MediaType::Undefined, std::string(), true});
}

void HandleDeepLinkCommand::HandleTalvovrDeepLink(std::string link) {
    if (link.starts_with(OlderTypeForm))
        link.replace(0, OlderTypeForm.size(), "talvovr://play?type=");
    else if (link.starts_with(OlderUrlForm))
        link.replace(0, OlderUrlForm.size(), "talvovr://play?url=");
    const auto uri = Platform::Uri::Parse(link);
    if (!uri) {
        Platform::Log::Warning("[HandleDeepLinkCommand] Malformed deep link URI: {}", Vesk::Utils::SafeText::Of(link));
        TellUser("error.deeplink_unsupported", link);
        return;
    }
    const std::string action = ActionOf(link);
    const UrlQuery query = UrlQuery::Read(uri->Query());
    Info("Action: {}", Vesk::Utils::SafeText::Of(action));
    Info("Query: {0}", Vesk::Utils::SafeText::Of(query.ToString()));
    if (action == "play")
        HandlePlayMedia(query);
    else if (action == "open")
        HandleOpenCollection(query);
    else
        TellUser("error.deeplink_action_unsupported", action);
}

void HandleDeepLinkCommand::HandlePlayMedia(const UrlQuery& query) {
    auto url = query.Value("url");
    const auto type = query.Value("type");
    const auto vrText = query.Value("vr");
    const auto vr = vrText ? ParseBoolean(*vrText) : std::optional(false);
    if (!vr) {
        // A link that cannot say whether it wants VR mode opens nothing; the user is not told.
        Platform::Log::Error("[HandleDeepLinkCommand] The \"vr\" value is not a boolean: {}",
                             Vesk::Utils::SafeText::Of(vrText));
        return;
    }
    Info("[DeepLinkCommand] HandlePlayMedia> URL: {0}, Type: {1}, VR: {2}", Vesk::Utils::SafeText::Of(url),
         Vesk::Utils::SafeText::Of(type), *vr ? "True" : "False");
    if (!url || url->empty()) {
        url = query.KeylessValue();
        if (!url || url->empty()) {
            TellUser("error.deeplink_url_missing");
            return;
        }
        if (!settings->AllowKeylessValueInDeepLink) {
            TellUser("error.deeplink_keyless_not_allowed");
            return;
        }
    }
    // A file URL is opened by the path it names, as a file link is: the title and the stored frame size are
    // read from that path, and escapes in a file's name are no part of it.
    if (url->starts_with(FileScheme)) url = ExtractLocalPath(*url);
    if (HasNul(*url)) {
        Platform::Log::Warning("[HandleDeepLinkCommand] Refused an address with a NUL byte: {}",
                               Vesk::Utils::SafeText::Of(url));
        TellUser("error.deeplink_unsupported", *url);
        return;
    }
    // The medium is current in the player when this dispatch returns, so before VR mode starts; only a local
    // video, which waits for its stored frame size, follows a moment later.
    // VR mode only for a medium that was taken: a refused address (no type, say) begins no opening, and one that
    // failed at once (a missing file) left the player empty; the viewer would hide the error from the wearer.
    const auto openingBefore = MediaOpening::Latest();
    _bus->Dispatch(Events::OpenMediaUrl{url, Utils::MediaParser::ParseMediaType(type), std::string(), true});
    // Looked up rather than held: the models emit through the bus that holds this command. A context without
    // them (a command run on its own) has only the opening to go by.
    const auto& injector = Wendle::GetRootContext().GetInjector();
    const auto player = injector->Get<Models::PlayerModel>();
    const auto theater = injector->Get<Models::TheaterModel>();
    const bool taken = (!player && !theater) || (player && player->HasMedia()) || (theater && theater->IsBusy());
    const bool accepted = MediaOpening::Latest() != openingBefore && taken;
    if (*vr && accepted) _bus->Dispatch(Events::EnterVrMode{});
}

void HandleDeepLinkCommand::HandleOpenCollection(const UrlQuery& query) {
    // Only a keyed address opens a collection.
    const auto url = query.Value("url");
    if (!url || url->empty()) {
        TellUser("error.deeplink_url_missing");
        return;
    }
    _bus->Dispatch(Events::LoadCollectionRequest(*url));
}

void HandleDeepLinkCommand::TellUser(std::string_view key, std::optional<std::string_view> detail) {
    std::string message = LC::TR(key);
    if (detail) message += ": " + Vesk::Utils::SafeText::Of(*detail);
    _bus->Dispatch(Events::MessageForUser{message});
}

} // namespace Vesk::Commands

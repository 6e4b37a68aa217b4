#include "core/commands/OpenMediaCommand.h"

#include "core/commands/MediaOpening.h"
#include "core/utils/SafeText.h"
#include "localization/LC.h"
#include "media/MediaUrlUtil.h"
#include "platform/base/Log.h"
#include "platform/base/OperationCancelled.h"

namespace Vesk::Commands {

Platform::Task<> OpenMediaCommand::Execute(Events::MediaItemSelected e) {
    const auto ticket = MediaOpening::Begin();
    theaterModel->SetMediaInfoLoading(true);
    try {
        co_await Open(std::move(e.item), ticket);
    } catch (const Platform::OperationCancelled&) {
        // A newer opening cancelled the download: the user has moved on, so there is nothing to report.
    } catch (const std::exception& error) {
        // A superseded opening that fails is just as much out of the user's way.
        if (MediaOpening::IsLatest(ticket)) {
            Platform::Log::Error("[OpenMediaCommand] Failed to load metadata: {}",
                                 Vesk::Utils::SafeText::Of(error.what()));
            _bus->Dispatch(Events::MessageForUser{LC::TR("error.load_media_failed")});
        }
    }
    if (MediaOpening::IsLatest(ticket)) theaterModel->SetMediaInfoLoading(false);
}

Platform::Task<> OpenMediaCommand::Open(Data::MediaItem item, std::uint64_t ticket) {
    if (item.metaUrl && !item.metaUrl->empty()) {
        Data::MediaInfo info = co_await mediaInfoService->LoadAsync(*item.metaUrl);
        // An answer already on its way when a newer opening cancelled the download still arrives; it is dropped
        // as a cancelled one would be, so that the older medium never replaces the newer.
        if (!MediaOpening::IsLatest(ticket)) co_return;
        if (info.type == Data::MediaType::Undefined && info.sources && !info.sources->empty())
            // Fails for a first source without an address.
            info.type = Utils::MediaUrlUtil::GetMediaTypeFromUrl(info.sources->front().url);
        theaterModel->StageMedia(std::move(info));
    } else if (item.sources && !item.sources->empty()) {
        // The card's description, thumbnail and duration are for the card only.
        theaterModel->StageMedia(Data::MediaInfo::FromSources(item.sources, item.title, item.type, item.format));
    } else {
        _bus->Dispatch(Events::MessageForUser{LC::TR("error.no_media_sources")});
    }
}

} // namespace Vesk::Commands

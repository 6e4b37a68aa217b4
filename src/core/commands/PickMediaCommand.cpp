#include "core/commands/PickMediaCommand.h"

#include "core/utils/SafeText.h"
#include "platform/base/Log.h"

namespace Vesk::Commands {

Platform::Task<> PickMediaCommand::Execute(Events::PickMediaRequested request) {
    theaterModel->SetPlaybackLoading(true);
    std::optional<std::string> path;
    try {
        // Two plain awaits: GCC 12 runs both arms of a conditional that is the operand of co_await.
        if (request.fromGallery)
            path = co_await service->PickFromGallery();
        else
            path = co_await service->PickFromFiles();
    } catch (const std::exception& error) {
        // No picker could be shown, or it broke down: the user is not waiting for anything any more.
        theaterModel->SetPlaybackLoading(false);
        Platform::Log::Error("[PickMediaCommand] Picking failed: {}", error.what());
        co_return;
    }
    OnFileSelected(path, request.fromGallery ? "gallery" : "files");
}

void PickMediaCommand::OnFileSelected(const std::optional<std::string>& path, const std::string& sourceLocation) {
    Platform::Log::Info("[PickMediaCommand] OnFileSelected: {}", Vesk::Utils::SafeText::Of(path));
    theaterModel->SetPlaybackLoading(false);
    if (path && !path->empty())
        _bus->Dispatch(Events::OpenMediaUrl{path, Data::MediaType::Undefined, sourceLocation, false});
}

} // namespace Vesk::Commands

#include "core/commands/OpenMediaUrlCmd.h"

#include "analytics/VeskAnalytics.h"
#include "core/commands/MediaOpening.h"
#include "core/commands/UrlParser.h"
#include "core/services/NativeMediaService.h"
#include "core/utils/SafeText.h"
#include "localization/LC.h"
#include "media/MediaParser.h"
#include "media/MediaUrlUtil.h"
#include "platform/base/Log.h"
#include "platform/net/Uri.h"

namespace Vesk::Commands {
namespace {

using Data::MediaType;
using Utils::MediaParser;
using Utils::MediaUrlUtil;

// The last segment of the address: of an http or https address, of its decoded path, so that a query or a
// fragment is no part of the name; of anything else, of the whole text.
std::string FileNameOf(const std::string& path) {
    std::string segmented = path;
    const auto sourceType = MediaUrlUtil::GetSourceType(path);
    if (sourceType == Utils::MediaSourceType::Http || sourceType == Utils::MediaSourceType::Https) {
        if (const auto uri = Platform::Uri::Parse(path))
            segmented = Platform::Uri::Decode(uri->Path()).value_or(uri->Path());
    }
    const auto slash = segmented.rfind('/');
    return slash == std::string::npos ? segmented : segmented.substr(slash + 1);
}

std::string WithoutExtension(const std::string& fileName) { return fileName.substr(0, fileName.rfind('.')); }

// A key that is not there reads as the empty text.
std::string ValueOf(const std::map<std::string, std::string>& parameters, const std::string& key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string() : found->second;
}

} // namespace

void OpenMediaUrlCmd::Execute(const Events::OpenMediaUrl& e) {
    Platform::Log::Info("[{0}] Path: {1}, Type: {2}", "OpenMediaUrlCmd", Vesk::Utils::SafeText::Of(e.path), e.type);
    if (!e.path || e.path->empty()) {
        Analytics::VeskAnalytics::OpenEvents::InvalidUrl(e.path, "missing");
        TellUser("error.url_missing");
        return;
    }
    const std::string& path = *e.path;
    MediaType type = e.type;
    if (type == MediaType::Undefined) {
        type = MediaUrlUtil::GetMediaTypeFromUrl(path);
        Platform::Log::Info("[{0}] Detected media type: {1}", "OpenMediaUrlCmd", type);
    }
    if (type == MediaType::Undefined) {
        Analytics::VeskAnalytics::OpenEvents::UnsupportedFile(path);
        TellUser("error.file_type_not_supported");
        return;
    }
    Analytics::VeskAnalytics::OpenEvents::TrackOpen(path, type, e.sourceLocation, e.isDeepLink);

    const auto ticket = MediaOpening::Begin();
    mediaInfoService->CancelLoad();
    theaterModel->SetMediaInfoLoading(true);
    Data::MediaInfo medium;
    try {
        medium = BuildMedium(path, type);
    } catch (...) {
        theaterModel->SetMediaInfoLoading(false);
        throw;
    }
    if (type == MediaType::Video && MediaUrlUtil::IsLocalSource(path)) {
        // The stored frame size is read off the main thread. The medium waits for it, still flagged as loading,
        // and is staged only once the size is on its source: the theater mediator takes that size in place of
        // the decoder's when the first frame comes, and a rotated phone video would otherwise come up sideways.
        // Everything else keeps its order; only staging moves to the end of the read.
        StageWithVideoSize(theaterModel, std::move(medium), ticket).Detach();
        return;
    }
    Stage(*theaterModel, std::move(medium));
}

Data::MediaInfo OpenMediaUrlCmd::BuildMedium(const std::string& path, MediaType type) {
    const auto parameters = UrlParser::ParseQueryParameters(path);
    Data::MediaFormat format{MediaParser::ParseProjection(ValueOf(parameters, "projection")),
                             MediaParser::ParseStereoPacking(ValueOf(parameters, "stereo"))};
    const std::string fileName = FileNameOf(path);
    if (format.projection == Data::ProjectionType::Undefined || format.stereo == Data::StereoPacking::Mono) {
        // Only what the query left open is taken from the name, so a "stereo" that means mono is overruled by a
        // packing word in the file name.
        const auto fromName = MediaParser::ParseFromFileName(WithoutExtension(fileName));
        if (format.projection == Data::ProjectionType::Undefined) format.projection = fromName.projection;
        if (format.stereo == Data::StereoPacking::Mono) format.stereo = fromName.stereo;
    }
    const std::string title = path.empty()                        ? LC::TR("common.unknown")
                              : MediaUrlUtil::IsLocalSource(path) ? fileName
                                                                  : LC::TR("common.loading");
    return Data::MediaInfo::FromSource(path, title, type, format);
}

Platform::Task<> OpenMediaUrlCmd::StageWithVideoSize(std::shared_ptr<Models::TheaterModel> theater,
                                                     Data::MediaInfo medium, std::uint64_t ticket) {
    Data::MediaSource& source = medium.sources->front();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the medium was built from a local path
    const auto size = co_await Services::NativeMediaService::GetCorrectedVideoDimensions(*source.url);
    // Opened something else meanwhile, or went home: the newer action owns the stage and the loading flag.
    if (!MediaOpening::IsLatest(ticket)) co_return;
    source.width = size.width;
    source.height = size.height;
    Stage(*theater, std::move(medium));
}

void OpenMediaUrlCmd::Stage(Models::TheaterModel& theater, Data::MediaInfo medium) {
    try {
        theater.StageMedia(std::move(medium));
    } catch (...) {
        theater.SetMediaInfoLoading(false);
        throw;
    }
    theater.SetMediaInfoLoading(false);
}

void OpenMediaUrlCmd::TellUser(std::string_view key) const { _bus->Dispatch(Events::MessageForUser{LC::TR(key)}); }

} // namespace Vesk::Commands

/*
 * Turns a load request into a coroutine that fetches a feed, parses it and hands title and items
 * to the collection model. The text passes through a rewrite of one older opening, then the JSON
 * reader, then a filter that drops entries of undefined type. Both kinds of failure are logged and
 * shown to the user, but they differ in what happens to the collection. Loads run independently,
 * so the last to write the model wins.
 */
#include "core/services/CollectionService.h"

#include "core/utils/SafeText.h"
#include "localization/LC.h"
#include "media/CollectionResponse.h"
#include "media/MediaParser.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/Routine.h"

#include <optional>

namespace Vesk::Services {
namespace {

// The match is byte for byte: {"message":"OK","0":{...}} is renamed to "data", but the same text
// with a space after a colon is not.
constexpr std::string_view LegacyCollectionStart = R"({"message":"OK","0":)";
constexpr std::string_view CollectionStart = R"({"message":"OK","data":)";

// The view borrows the text, so the optional must outlive it and stay unmoved while it is in use.
std::optional<std::string_view> View(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return std::string_view(*text);
}

} // namespace

void CollectionService::Start() { On<Events::LoadCollectionRequest>(&CollectionService::OnLoadCollectionRequest); }

void CollectionService::OnLoadCollectionRequest(const Events::LoadCollectionRequest& request) {
    if (request.Url().empty()) {
        Log("No feed address, nothing to load");
        return;
    }
    StartRoutine(LoadCollection(request.Url()));
}

// The address is taken by value so that it lives in the coroutine's own frame: it is logged again
// after the wait, when the request event may be gone.
Platform::Task<> CollectionService::LoadCollection(std::string url) {
    Log("Requesting: " + Vesk::Utils::SafeText::Of(url));
    // Named rather than a temporary in the co_await expression, which this compiler would destroy twice.
    Platform::HttpRequest request{.url = url, .limits = requestLimits};
    const auto answer = Platform::Http::Get(std::move(request));
    const Platform::HttpResponse response = co_await answer;
    if (!response.Ok()) {
        // A feed that cannot be reached leaves no cards; one that arrives unreadable keeps those shown.
        ReportFailure(response.ErrorText());
        // Empties title and items alike, unlike the parse failure below, which returns before it
        // touches the model.
        _collectionModel->SetCollection({}, {});
        co_return;
    }
    Data::CollectionData collection;
    try {
        collection = ReadCollection(response.Text());
    } catch (const Platform::JsonError& error) {
        ReportFailure(error.what());
        co_return;
    }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ReadCollection throws when the feed has none
    auto items = ToMediaItems(std::move(*collection.items));
    Log(fmt::format("Loaded {} items from {}", items.size(), Vesk::Utils::SafeText::Of(url)));
    _collectionModel->SetCollection(std::move(collection.title), std::move(items));
}

std::string CollectionService::RewriteLegacyCollection(std::string text) {
    // The search resumes behind the inserted text, so a replacement is not scanned again.
    for (size_t at = text.find(LegacyCollectionStart); at != std::string::npos;
         at = text.find(LegacyCollectionStart, at + CollectionStart.size()))
        text.replace(at, LegacyCollectionStart.size(), CollectionStart);
    return text;
}

Data::CollectionData CollectionService::ReadCollection(std::string_view text) {
    auto response = Platform::JsonRecord::Read<Data::CollectionResponse>(RewriteLegacyCollection(std::string(text)));
    // Also a collection under a member the rewrite does not rename ends here.
    if (!response.data.items) throw Platform::JsonError("The feed holds no collection");
    return std::move(response.data);
}

std::vector<Data::MediaItem> CollectionService::ToMediaItems(std::vector<Data::MediaItemDTO> entries) {
    std::vector<Data::MediaItem> items;
    items.reserve(entries.size());
    for (auto& entry : entries) {
        const auto type = Utils::MediaParser::ParseMediaType(View(entry.type));
        // A skipped entry leaves no gap: video, undefined, image gives two items, so an item's
        // index can differ from its position in the feed.
        if (type == Data::MediaType::Undefined) continue;
        items.push_back({
            .title = std::move(entry.title),
            .description = std::move(entry.description),
            .thumbUrl = std::move(entry.thumb),
            .duration = entry.duration,
            .type = type,
            // The array read from the document itself, so that a source marked as failed while playing shows
            // as failed in the collection too.
            .sources = std::move(entry.sources),
            .format = {Utils::MediaParser::ParseProjection(View(entry.format.projection)),
                       Utils::MediaParser::ParseStereoPacking(View(entry.format.stereo))},
            .metaUrl = std::move(entry.metaUrl),
        });
    }
    return items;
}

void CollectionService::ReportFailure(std::string_view reason) {
    Platform::Log::Error("[CollectionService]> {}", reason);
    // The reason follows the translated notice as it stands, so the user sees the transport's or
    // parser's own wording.
    Emit(Events::MessageForUser{LC::TR("error.load_collection_failed") + ": " + std::string(reason)});
}

void CollectionService::Log(std::string_view message) { Platform::Log::Info("[CollectionService]> {}", message); }

} // namespace Vesk::Services

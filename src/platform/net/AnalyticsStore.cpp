/*
 * Keeps two small JSON files in one folder, one for unsent events and one for the consent. Reads
 * go through ReadText and turn a failure into an empty value; writes go through Write, which logs
 * a failure and carries on. Callers therefore never handle an error from the disk, nor learn of
 * one.
 */
#include "platform/net/AnalyticsStore.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/net/AnalyticsBatch.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Platform {
namespace {

// More than any batch file of ours can reach, so that a foreign file cannot make the start-up read gigabytes.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{8} * 1024 * 1024;

// The field names and numbers are the format on disk: a changed name or enum value would no longer
// match the files of earlier runs.
struct ConsentRecord {
    int ads = 0;
    int analytics = 0;
    static void JsonFields(auto&& field) {
        field("ads", &ConsentRecord::ads);
        field("analytics", &ConsentRecord::analytics);
    }
};

// An unknown number, such as 7, becomes Unspecified and so never passes for a grant.
ConsentIntent ToIntent(int value) {
    return value == 1 ? ConsentIntent::Granted : value == 2 ? ConsentIntent::Denied : ConsentIntent::Unspecified;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The size is checked before the file is opened; a missing file sets the error and ends here
    // too.
    if (error || size > MaxFileBytes) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

AnalyticsStore::AnalyticsStore(std::filesystem::path folder, std::size_t maxEvents)
    : _folder(std::move(folder)), _maxEvents(maxEvents) {}

std::vector<AnalyticsEvent> AnalyticsStore::ReadEvents() const {
    const auto text = ReadText(EventsFile());
    if (!text) return {};
    try {
        auto events = AnalyticsBatch::Read(*text);
        // The file may have been written under a higher limit. With a limit of 1000 and 1200
        // events, the first 200 go.
        if (events.size() > _maxEvents) events.erase(events.begin(), events.end() - static_cast<long>(_maxEvents));
        return events;
    } catch (const std::exception& failure) {
        Log::Warning("[AnalyticsStore] The kept events cannot be read and are dropped: {}", failure.what());
        return {};
    }
}

void AnalyticsStore::AppendEvents(const std::vector<AnalyticsEvent>& events) {
    if (events.empty()) return;
    // The file is read, extended and replaced whole. A damaged one reads as empty, so the new
    // events take its place.
    auto kept = ReadEvents();
    kept.insert(kept.end(), events.begin(), events.end());
    if (kept.size() > _maxEvents) kept.erase(kept.begin(), kept.end() - static_cast<long>(_maxEvents));
    Write(EventsFile(), AnalyticsBatch::Write(kept));
}

void AnalyticsStore::ClearEvents() {
    std::error_code error;
    // The error is ignored, since having no file to remove is the usual case.
    std::filesystem::remove(EventsFile(), error);
}

Consent AnalyticsStore::ReadConsent() const {
    const auto text = ReadText(ConsentFile());
    if (!text) return {};
    try {
        const auto record = JsonRecord::Read<ConsentRecord>(*text);
        return {ToIntent(record.ads), ToIntent(record.analytics)};
    } catch (const std::exception&) {
        // Both intents are then Unspecified, so the client sends nothing until consent is given
        // again.
        return {};
    }
}

void AnalyticsStore::WriteConsent(Consent consent) {
    Write(ConsentFile(),
          JsonRecord::Write(ConsentRecord{static_cast<int>(consent.ads), static_cast<int>(consent.analytics)}));
}

void AnalyticsStore::Write(const std::filesystem::path& file, const std::string& text) {
    try {
        // Done on each write, so the folder need not exist beforehand and may vanish between
        // writes.
        std::filesystem::create_directories(_folder);
        AtomicFile::Replace(file, text);
    } catch (const std::exception& failure) {
        Log::Warning("[AnalyticsStore] Cannot write {}: {}", file.filename().string(), failure.what());
    }
}

} // namespace Platform

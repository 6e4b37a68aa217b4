#pragma once

#include "platform/net/Analytics.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Platform {

// What the analytics client keeps between runs, in a folder of its own: the events of uploads that failed,
// to be sent on the next run, and the user's consent. Each file is replaced whole by rename, so a run that is
// killed leaves the old contents or the new. A missing or damaged file reads as nothing kept. Main thread;
// the files are small, so their reads and writes are short.
class AnalyticsStore {
public:
    // `maxEvents`: the most events kept; the oldest go first.
    AnalyticsStore(std::filesystem::path folder, std::size_t maxEvents);

    std::vector<AnalyticsEvent> ReadEvents() const;
    // Adds to the events kept; failures to write are logged and the events lost.
    void AppendEvents(const std::vector<AnalyticsEvent>& events);
    void ClearEvents();

    Consent ReadConsent() const;
    void WriteConsent(Consent consent);

    std::filesystem::path EventsFile() const { return _folder / "pending-events.json"; }
    std::filesystem::path ConsentFile() const { return _folder / "consent.json"; }

private:
    void Write(const std::filesystem::path& file, const std::string& text);

    std::filesystem::path _folder;
    std::size_t _maxEvents;
};

} // namespace Platform

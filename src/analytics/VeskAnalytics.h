#pragma once

#include "analytics/AnalyticsParameters.h"
#include "analytics/AnalyticsRecords.h"
#include "media/MediaEnumerations.h"
#include "platform/base/TypeName.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Analytics {

// How the app reports its use: each report is a named event with a small record of parameters, handed to the
// analytics service. An event counts only while the cloud services are initialized and the user has granted
// analytics; otherwise it is dropped, never queued for later. Addresses lose their user name and password
// before they are sent. Failures of the service are logged and never reach the caller. Main thread only.
class VeskAnalytics {
public:
    // What an event carries: a record's parameters, or a text alone. `text` is what the log shows: a record's
    // type name, or the text itself.
    struct Payload {
        std::string text;
        std::optional<AnalyticsParameters> parameters;
    };

    class MediaEvents {
    public:
        static void MediaPlaySuccess(AnalyticsMediaInfo info);
        static void MediaPlayFail(AnalyticsMediaInfo info);
        static void MediaPlayEnd(AnalyticsMediaInfo info);
        static void QualityChange(AnalyticsQualityChangeInfo info);
    };

    class OpenEvents {
    public:
        // "OpenLocalFile" for a file path or a content URI, otherwise "OpenUrl".
        static void TrackOpen(std::optional<std::string_view> mediaUrl, Data::MediaType mediaType,
                              std::optional<std::string_view> sourceLocation, bool isDeepLink);
        static void InvalidUrl(std::optional<std::string_view> mediaUrl, std::string_view reason);
        static void UnsupportedFile(std::optional<std::string_view> mediaUrl);
    };

    class GyroEvents {
    public:
        static void GyroModeChanged(AnalyticsGyroInfo info);
    };

    class VrEvents {
    public:
        static void VrModeEntered(AnalyticsVrInfo info);
        static void VrModeExited(AnalyticsVrInfo info);
        static void Recenter(AnalyticsRecenterInfo info);
    };

    class SessionEvents {
    public:
        // Starts a session and reports it, unless one runs already. The session counts as started even when
        // its event is dropped.
        static void SessionStart(AnalyticsSessionInfo info);
        // Reports the end of the running session and uploads what the service holds; nothing without a session.
        static void SessionEnd(AnalyticsSessionInfo info);
    };

    // The gate and the log line of every event; an event without a payload carries the text "null".
    static void RecordEvent(std::string_view name);
    static void RecordEvent(std::string_view name, std::string_view text);
    template <AnalyticsRecord Record> static void RecordEvent(std::string_view name, const Record& record) {
        RecordEvent(name, Payload{Platform::FullTypeName<Record>(), CollectAnalyticsFromObject(record)});
    }
    static void RecordEvent(std::string_view name, const Payload& payload);

    // Builds the event and records it with the service, unless the user has not granted analytics.
    static void SendEventToService(std::string_view name, const Payload& payload);

    // The record's parameters, in declaration order; array fields are left out.
    template <AnalyticsRecord Record> static AnalyticsParameters CollectAnalyticsFromObject(const Record& record) {
        AnalyticsParameters parameters;
        Record::AnalyticsData([&](std::string_view name, auto member) {
            using Field = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (!IsArrayField<Field>)
                parameters.emplace_back(std::string(name), ToParameterValue(record.*member));
        });
        return parameters;
    }

    // Asks the service to upload what it holds.
    static void Flush();

    // Seconds since the running session started, with fractions; 0 when none runs.
    static double GetSessionSeconds();

    // "local_file", "content", "http", "https" or "unknown".
    static std::string GetMediaSourceType(std::optional<std::string_view> url);
    // The extension of the address's last path segment with its dot (".mp4"); of an http or https address only
    // the path counts, without query or fragment. Empty when there is none.
    static std::string GetMediaFileExtension(std::optional<std::string_view> url);

private:
    using UtcClock = std::chrono::system_clock;

    static inline UtcClock::time_point _sessionStartTimeUtc = UtcClock::now();
    static inline bool _sessionStarted = false;
};

} // namespace Vesk::Analytics

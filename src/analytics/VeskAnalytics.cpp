/*
 * Turns the app's reports into events for the analytics service. The nested classes prepare a
 * record, stripping credentials from addresses, and the RecordEvent overloads reduce it to a
 * Payload. That passes the check of the service state, then SendEventToService checks consent,
 * builds a CustomEvent and records it. The session's start time and running flag are static, so
 * the whole process shares one session.
 */
#include "analytics/VeskAnalytics.h"

#include "analytics/CustomEvent.h"
#include "media/MediaUrlUtil.h"
#include "platform/base/Log.h"
#include "platform/net/Analytics.h"

#include <exception>

namespace Vesk::Analytics {
namespace {

using Platform::CloudServices;
using Utils::MediaSourceType;
using Utils::MediaUrlUtil;

bool ServicesInitialized() { return CloudServices::State() == Platform::CloudServicesState::Initialized; }

bool AnalyticsGranted() {
    return CloudServices::Analytics().GetConsent().analytics == Platform::ConsentIntent::Granted;
}

// Keeps an absent address absent, so that it still reaches the service as "null".
std::optional<std::string> WithoutCredentials(std::optional<std::string_view> url) {
    if (!url) return std::nullopt;
    return MediaUrlUtil::WithoutCredentials(url);
}

// Takes the record by value, so the caller's copy keeps its full address. The cleaned text is
// built as a new string before it is assigned, so the view into the old one stays valid while it
// is read.
template <class Record> Record WithSafeUrl(Record info) {
    info.mediaUrl = WithoutCredentials(info.mediaUrl);
    return info;
}

// Needs a non-null pointer, since rethrowing a null one is undefined. Both callers meet this by
// passing std::current_exception() from inside a handler.
std::string FailureMessage(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

void VeskAnalytics::MediaEvents::MediaPlaySuccess(AnalyticsMediaInfo info) {
    RecordEvent("MediaPlaySuccess", WithSafeUrl(std::move(info)));
}

void VeskAnalytics::MediaEvents::MediaPlayFail(AnalyticsMediaInfo info) {
    RecordEvent("MediaPlayFail", WithSafeUrl(std::move(info)));
}

void VeskAnalytics::MediaEvents::MediaPlayEnd(AnalyticsMediaInfo info) {
    RecordEvent("MediaPlayEnd", WithSafeUrl(std::move(info)));
}

void VeskAnalytics::MediaEvents::QualityChange(AnalyticsQualityChangeInfo info) {
    RecordEvent("QualityChange", WithSafeUrl(std::move(info)));
}

void VeskAnalytics::OpenEvents::TrackOpen(std::optional<std::string_view> mediaUrl, Data::MediaType mediaType,
                                          std::optional<std::string_view> sourceLocation, bool isDeepLink) {
    const auto sourceType = GetMediaSourceType(mediaUrl);
    // Compares against the exact names GetMediaSourceType returns, so both places must change
    // together. An "https" source, like an "unknown" one, is reported as "OpenUrl".
    const bool local = sourceType == "local_file" || sourceType == "content";
    // An absent source location is sent as empty text, whereas an absent address stays absent and
    // is sent as "null".
    AnalyticsOpenInfo info{WithoutCredentials(mediaUrl), std::string(EnumName(mediaType)),
                           std::string(sourceLocation.value_or("")), isDeepLink};
    RecordEvent(local ? "OpenLocalFile" : "OpenUrl", info);
}

void VeskAnalytics::OpenEvents::InvalidUrl(std::optional<std::string_view> mediaUrl, std::string_view reason) {
    RecordEvent("InvalidUrl", AnalyticsOpenErrorInfo{MediaUrlUtil::WithoutCredentials(mediaUrl), std::string(reason)});
}

void VeskAnalytics::OpenEvents::UnsupportedFile(std::optional<std::string_view> mediaUrl) {
    RecordEvent("UnsupportedFile", AnalyticsOpenErrorInfo{WithoutCredentials(mediaUrl), "unsupported_extension"});
}

void VeskAnalytics::GyroEvents::GyroModeChanged(AnalyticsGyroInfo info) { RecordEvent("GyroModeChanged", info); }

void VeskAnalytics::VrEvents::VrModeEntered(AnalyticsVrInfo info) { RecordEvent("VrModeEntered", info); }

void VeskAnalytics::VrEvents::VrModeExited(AnalyticsVrInfo info) { RecordEvent("VrModeExited", info); }

void VeskAnalytics::VrEvents::Recenter(AnalyticsRecenterInfo info) { RecordEvent("Recenter", info); }

void VeskAnalytics::SessionEvents::SessionStart(AnalyticsSessionInfo info) {
    if (_sessionStarted) return;
    _sessionStartTimeUtc = UtcClock::now();
    // Set before the event is recorded and whatever becomes of it, so a dropped start event is not
    // retried by a later call.
    _sessionStarted = true;
    RecordEvent("SessionStart", info);
}

void VeskAnalytics::SessionEvents::SessionEnd(AnalyticsSessionInfo info) {
    if (!_sessionStarted) return;
    // The event is recorded before the flush so that it belongs to the same upload. Clearing the
    // flag makes GetSessionSeconds return 0, so callers must read the duration before they call
    // this.
    RecordEvent("SessionEnd", info);
    _sessionStarted = false;
    Flush();
}

void VeskAnalytics::RecordEvent(std::string_view name) { RecordEvent(name, "null"); }

// Leaves the parameters unset, which makes SendEventToService send the text as a single "data"
// parameter.
void VeskAnalytics::RecordEvent(std::string_view name, std::string_view text) {
    RecordEvent(name, Payload{std::string(text), std::nullopt});
}

// The overloads above and the record template end here. The info line is written before consent is
// checked, so its presence in the log does not prove that the event was sent.
void VeskAnalytics::RecordEvent(std::string_view name, const Payload& payload) {
    if (!ServicesInitialized()) {
        Platform::Log::Warning("Analytics event '{}' skipped: the cloud services are not initialized", name);
        return;
    }
    Platform::Log::Info("AnalyticsEvent: {}, {}", name, payload.text);
    SendEventToService(name, payload);
}

// Does not look at the service state itself; RecordEvent does that first, and a direct caller
// skips that check.
void VeskAnalytics::SendEventToService(std::string_view name, const Payload& payload) {
    try {
        // The client checks consent as well; checking here keeps a client that does not from ever seeing the event.
        if (!AnalyticsGranted()) {
            Platform::Log::Debug("Analytics event '{}' skipped: analytics is not granted", name);
            return;
        }
        AnalyticsParameters parameters;
        // A record whose fields are all arrays yields an empty list and is then treated like a
        // text event: its type name goes out under "data".
        if (payload.parameters && !payload.parameters->empty()) {
            parameters = *payload.parameters;
        } else {
            parameters.emplace_back("data", payload.text);
        }
        CustomEvent event{std::string(name)};
        event.AddParameters(parameters);
        CloudServices::Analytics().RecordEvent(event.Event());
    } catch (...) {
        Platform::Log::Error("Failed to send analytics event '{}': {}", name, FailureMessage(std::current_exception()));
    }
}

void VeskAnalytics::Flush() {
    try {
        // What the service holds is only uploaded with the user's grant, in case it was withdrawn meanwhile.
        if (!ServicesInitialized() || !AnalyticsGranted()) return;
        CloudServices::Analytics().Flush();
    } catch (...) {
        Platform::Log::Error("Failed to flush analytics: {}", FailureMessage(std::current_exception()));
    }
}

double VeskAnalytics::GetSessionSeconds() {
    if (!_sessionStarted) return 0;
    return std::chrono::duration<double>(UtcClock::now() - _sessionStartTimeUtc).count();
}

// These names are sent with events as well as compared in TrackOpen, so changing one alters both
// the reported data and the choice of event.
std::string VeskAnalytics::GetMediaSourceType(std::optional<std::string_view> url) {
    switch (MediaUrlUtil::GetSourceType(url)) {
    case MediaSourceType::LocalFile: return "local_file";
    case MediaSourceType::Content: return "content";
    case MediaSourceType::Http: return "http";
    case MediaSourceType::Https: return "https";
    case MediaSourceType::Unknown: break;
    }
    return "unknown";
}

std::string VeskAnalytics::GetMediaFileExtension(std::optional<std::string_view> url) {
    // Rejects an absent address before it is dereferenced, and one with an embedded NUL before it
    // is parsed; both give an empty extension.
    if (!url || url->empty() || url->find('\0') != std::string_view::npos) return {};
    return MediaUrlUtil::GetExtensionFromUrl(*url);
}

} // namespace Vesk::Analytics

/*
 * Plain aggregates carry the details of one report from the app to VeskAnalytics. Each has a
 * static AnalyticsData that hands a callable the name and member pointer of its fields, and
 * CollectAnalyticsFromObject reads the values of an object through that listing. The listing, not
 * the struct's layout, decides what is sent, under which name and in which order, so a field
 * missing from it would never reach the service.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The parameter records of the analytics events. Texts may be absent, which the service receives as "null", or
// empty, which it receives as they are.

namespace Vesk::Analytics {

// The mediaUrl given here may still hold a user name and password; WithSafeUrl finds the field by
// this name and replaces it before the event is recorded.
struct AnalyticsMediaInfo {
    std::optional<std::string> mediaSourceType;
    std::optional<std::string> mediaFileExtension;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaError;

    static void AnalyticsData(auto&& field) {
        field("mediaSourceType", &AnalyticsMediaInfo::mediaSourceType);
        field("mediaFileExtension", &AnalyticsMediaInfo::mediaFileExtension);
        field("mediaUrl", &AnalyticsMediaInfo::mediaUrl);
        field("mediaError", &AnalyticsMediaInfo::mediaError);
    }
};

struct AnalyticsQualityChangeInfo {
    std::optional<std::string> mediaSourceType;
    std::optional<std::string> mediaFileExtension;
    std::optional<std::string> mediaUrl;
    // Collected as a 32-bit integer, not as text: with qualityIndex 2 the fourth pair is
    // "qualityIndex" with the integer 2.
    std::int32_t qualityIndex = 0;
    std::optional<std::string> qualityTitle;

    static void AnalyticsData(auto&& field) {
        field("mediaSourceType", &AnalyticsQualityChangeInfo::mediaSourceType);
        field("mediaFileExtension", &AnalyticsQualityChangeInfo::mediaFileExtension);
        field("mediaUrl", &AnalyticsQualityChangeInfo::mediaUrl);
        field("qualityIndex", &AnalyticsQualityChangeInfo::qualityIndex);
        field("qualityTitle", &AnalyticsQualityChangeInfo::qualityTitle);
    }
};

// TrackOpen fills this by position, and the first three fields share one type, so swapping two of
// them would still compile but send values under the wrong names.
struct AnalyticsOpenInfo {
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    std::optional<std::string> openSourceLocation;
    bool isDeepLink = false;

    static void AnalyticsData(auto&& field) {
        field("mediaUrl", &AnalyticsOpenInfo::mediaUrl);
        field("mediaType", &AnalyticsOpenInfo::mediaType);
        field("openSourceLocation", &AnalyticsOpenInfo::openSourceLocation);
        field("isDeepLink", &AnalyticsOpenInfo::isDeepLink);
    }
};

struct AnalyticsOpenErrorInfo {
    std::optional<std::string> mediaUrl;
    std::optional<std::string> openErrorReason;

    static void AnalyticsData(auto&& field) {
        field("mediaUrl", &AnalyticsOpenErrorInfo::mediaUrl);
        field("openErrorReason", &AnalyticsOpenErrorInfo::openErrorReason);
    }
};

struct AnalyticsSessionInfo {
    std::optional<std::string> appVersion;
    std::optional<std::string> platform;
    // The lifecycle component leaves this at 0 for the start event and sets the elapsed time for
    // the end event.
    double sessionSeconds = 0;

    static void AnalyticsData(auto&& field) {
        field("appVersion", &AnalyticsSessionInfo::appVersion);
        field("platform", &AnalyticsSessionInfo::platform);
        field("sessionSeconds", &AnalyticsSessionInfo::sessionSeconds);
    }
};

struct AnalyticsVrInfo {
    std::optional<std::string> vrSource;

    static void AnalyticsData(auto&& field) { field("vrSource", &AnalyticsVrInfo::vrSource); }
};

struct AnalyticsRecenterInfo {
    std::optional<std::string> recenterSource;

    static void AnalyticsData(auto&& field) { field("recenterSource", &AnalyticsRecenterInfo::recenterSource); }
};

struct AnalyticsGyroInfo {
    bool enabled = false;

    static void AnalyticsData(auto&& field) { field("enabled", &AnalyticsGyroInfo::enabled); }
};

} // namespace Vesk::Analytics

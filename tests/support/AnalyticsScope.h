#pragma once

#include "platform/net/Analytics.h"

#include <stdexcept>
#include <string>
#include <vector>

// An analytics client that keeps what it is given, with the user's consent settable and failures on demand.
class RecordingAnalyticsClient final : public Platform::IAnalyticsClient {
public:
    std::vector<Platform::AnalyticsEvent> events;
    int flushes = 0;
    bool failing = false;

    void RecordEvent(Platform::AnalyticsEvent event) override {
        if (failing) throw std::runtime_error("client broke");
        events.push_back(std::move(event));
    }
    void Flush() override {
        if (failing) throw std::runtime_error("upload broke");
        ++flushes;
    }
    void SetConsent(Platform::Consent consent) override { _consent = consent; }
    Platform::Consent GetConsent() const override { return _consent; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }

private:
    Platform::Consent _consent;
};

// Installs a recording client with analytics granted and the cloud services initialized, until the scope ends.
class AnalyticsScope {
public:
    AnalyticsScope() {
        client.SetConsent({Platform::ConsentIntent::Unspecified, Platform::ConsentIntent::Granted});
        Platform::CloudServices::Install(&client);
        Platform::CloudServices::Initialize("test");
    }
    ~AnalyticsScope() {
        Platform::CloudServices::Install(nullptr);
        Platform::CloudServices::Reset();
    }
    AnalyticsScope(const AnalyticsScope&) = delete;
    AnalyticsScope& operator=(const AnalyticsScope&) = delete;

    RecordingAnalyticsClient client;
};

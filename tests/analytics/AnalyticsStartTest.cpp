#include "AnalyticsScope.h"
#include "LogRecorder.h"

#include "analytics/CloudServicesInitializer.h"
#include "analytics/TermsOfService.h"
#include "analytics/VeskAnalyticsLifecycle.h"
#include "platform/base/Clock.h"
#include "platform/base/OperationCancelled.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::CloudServices;
using Platform::CloudServicesState;
using Platform::ConsentIntent;
using Vesk::CloudServicesInitializer;
using Vesk::Analytics::TermsLinks;
using Vesk::Analytics::TermsOfService;
using Vesk::Analytics::TermsOfServiceDialog;
using Vesk::Analytics::VeskAnalyticsLifecycle;

namespace {

// Shows nothing: it keeps what it was asked, and the test answers in the user's place.
class AnsweringDialog final : public TermsOfServiceDialog {
public:
    void Show(TermsLinks links, std::function<void()> onClosed) override {
        ++shown;
        lastLinks = std::move(links);
        _onClosed = std::move(onClosed);
    }
    void Answer(Platform::IPreferenceStore& store, int answer) {
        TermsOfService terms(store);
        terms.SetAnswer(answer);
        if (answer == TermsOfService::Declined) terms.SetConsent({ConsentIntent::Unspecified, ConsentIntent::Denied});
        std::exchange(_onClosed, {})();
    }
    void CloseWithoutAnswer() { std::exchange(_onClosed, {})(); }

    int shown = 0;
    TermsLinks lastLinks;

private:
    std::function<void()> _onClosed;
};

class AnalyticsStartTest : public testing::Test {
protected:
    AnalyticsStartTest() { analytics.client.SetConsent({}); }

    // One run of the app on the same store: a scene with the dialog and the lifecycle.
    struct Run {
        explicit Run(Platform::IPreferenceStore& store, const std::string& siteHost = "https://site.example") {
            auto object = scene.CreateObject("Analytics");
            dialog = object->AddComponent<AnsweringDialog>();
            object->AddComponent<VeskAnalyticsLifecycle>(dialog, store, siteHost);
        }
        void Frame(double seconds = 1.0 / 60) {
            clock.Advance(seconds);
            scene.Tick();
        }
        Platform::ManualClock clock;
        Platform::Scene scene{clock};
        std::shared_ptr<AnsweringDialog> dialog;
    };

    AnalyticsScope analytics;
    Platform::MemoryPreferenceStore store;
};

TEST_F(AnalyticsStartTest, TheFirstRunAsksAndAnAcceptanceGrantsAnalyticsAndBracketsTheSession) {
    {
        Run run(store);
        run.scene.Load();
        run.Frame();
        ASSERT_EQ(run.dialog->shown, 1);
        EXPECT_EQ(run.dialog->lastLinks.termsUrl, "https://site.example/static/terms");
        EXPECT_EQ(run.dialog->lastLinks.privacyUrl, "https://site.example/static/privacy");
        EXPECT_TRUE(analytics.client.events.empty());

        run.dialog->Answer(store, TermsOfService::Accepted);
        EXPECT_EQ(store.GetInt("GDPR_Terms"), 2);
        EXPECT_EQ(store.GetInt("consent.analytics"), 1);
        EXPECT_EQ(store.GetInt("consent.ads"), 0);
        EXPECT_EQ(analytics.client.GetConsent().analytics, ConsentIntent::Granted);
        EXPECT_EQ(analytics.client.Names(), (std::vector<std::string>{"SessionStart"}));
        run.scene.Quit();
        EXPECT_EQ(analytics.client.Names(), (std::vector<std::string>{"SessionStart", "SessionEnd"}));
        EXPECT_EQ(analytics.client.flushes, 1);
    }
    // The next run starts the session in its first frame without asking.
    analytics.client.SetConsent({});
    Run next(store);
    next.scene.Load();
    EXPECT_EQ(analytics.client.GetConsent().analytics, ConsentIntent::Granted) << "the kept choice is applied first";
    next.Frame();
    EXPECT_EQ(next.dialog->shown, 0);
    EXPECT_EQ(analytics.client.Names().back(), "SessionStart");
    next.scene.Quit();
}

TEST_F(AnalyticsStartTest, ADeclineOrAClosedDialogAsksAgainAtTheNextStart) {
    {
        Run run(store, "");
        run.scene.Load();
        run.Frame();
        ASSERT_EQ(run.dialog->shown, 1);
        EXPECT_EQ(run.dialog->lastLinks.termsUrl, "") << "no site, no links";
        run.dialog->CloseWithoutAnswer();
        run.scene.Quit();
        EXPECT_TRUE(analytics.client.events.empty()) << "quitting before consent records no end and flushes nothing";
        EXPECT_EQ(analytics.client.flushes, 0);
    }
    {
        Run run(store);
        run.scene.Load();
        run.Frame();
        ASSERT_EQ(run.dialog->shown, 1) << "closed without an answer, it asks again";
        run.dialog->Answer(store, TermsOfService::Declined);
        EXPECT_EQ(store.GetInt("consent.analytics"), 2);
        run.scene.Quit();
    }
    Run run(store);
    run.scene.Load();
    run.Frame();
    EXPECT_EQ(run.dialog->shown, 1) << "declined, it asks again at the next start";
    EXPECT_EQ(analytics.client.GetConsent().analytics, ConsentIntent::Denied) << "the decline holds meanwhile";
    EXPECT_TRUE(analytics.client.events.empty());
}

TEST_F(AnalyticsStartTest, AcceptedTermsWithoutTheGrantAskAgainAndTheClosingStartsTheSession) {
    store.SetInt("GDPR_Terms", 2);
    Run run(store);
    run.scene.Load();
    run.Frame();
    ASSERT_EQ(run.dialog->shown, 1);
    run.dialog->CloseWithoutAnswer();
    EXPECT_EQ(analytics.client.Names(), (std::vector<std::string>{"SessionStart"}));
}

TEST_F(AnalyticsStartTest, WithoutServicesTheLifecycleGivesUpAfterTenSecondsOfRealTime) {
    CloudServices::Reset();
    LogRecorder log;
    Run run(store);
    run.scene.Load();
    run.Frame(5);
    run.Frame(5);
    EXPECT_FALSE(log.Contains("did not initialize")) << "exactly ten seconds is not yet too long";
    run.Frame(0.5);
    EXPECT_TRUE(log.Contains("did not initialize"));
    CloudServices::Initialize("test");
    run.Frame();
    EXPECT_EQ(run.dialog->shown, 0) << "after the time-out nothing more happens in this run";
}

struct InitializationCase {
    const char* name;
    std::function<void(const Platform::Promise<void>&)> settle;
    const char* expected; // a fragment of the one line logged
    Platform::LogLevel level;
};

class CloudServicesInitializerTest : public testing::TestWithParam<InitializationCase> {};

TEST_P(CloudServicesInitializerTest, LogsHowTheInitializationEnded) {
    CloudServices::Reset();
    Platform::ManualClock clock;
    Platform::Scene scene(clock);
    Platform::Promise<void> promise;
    std::string environment;
    scene.CreateObject("Cloud")->AddComponent<CloudServicesInitializer>([&](std::string name) {
        environment = std::move(name);
        return promise.GetFuture();
    });
    LogRecorder log;
    scene.Load();
    clock.Advance(0.1);
    scene.Tick();
    EXPECT_EQ(environment, "production") << "a program without installed facts is no debug build";
    GetParam().settle(promise);
    clock.Advance(0.1);
    scene.Tick();
    int matching = 0, successes = 0;
    for (const auto& line : log.lines) {
        if (line.text.find("[CloudServicesInitializer]") == std::string::npos) continue;
        if (line.text.find("not initialized at start") != std::string::npos) continue;
        matching += line.text.find(GetParam().expected) != std::string::npos && line.level == GetParam().level;
        successes += line.text.find("successfully") != std::string::npos;
    }
    EXPECT_EQ(matching, 1);
    EXPECT_EQ(successes, GetParam().level == Platform::LogLevel::Info ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CloudServicesInitializerTest,
    testing::Values(InitializationCase{"Success", [](const auto& promise) { promise.Complete(); },
                                       "initialized successfully", Platform::LogLevel::Info},
                    InitializationCase{"NestedFailure",
                                       [](const auto& promise) {
                                           try {
                                               try {
                                                   throw std::runtime_error("no route to the service");
                                               } catch (...) {
                                                   std::throw_with_nested(std::runtime_error("start failed"));
                                               }
                                           } catch (...) {
                                               promise.Fail(std::current_exception());
                                           }
                                       },
                                       "failed to initialize: no route to the service.", Platform::LogLevel::Error},
                    InitializationCase{"UnknownFailure",
                                       [](const auto& promise) { promise.Fail(std::make_exception_ptr(42)); },
                                       "failed to initialize: Unknown error.", Platform::LogLevel::Error},
                    InitializationCase{"Cancelled",
                                       [](const auto& promise) {
                                           promise.Fail(std::make_exception_ptr(Platform::OperationCancelled()));
                                       },
                                       "cancelled", Platform::LogLevel::Warning}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloudServicesInitializerStart, AnAlreadyStartedServiceIsLeftAlone) {
    AnalyticsScope started;
    Platform::ManualClock clock;
    Platform::Scene scene(clock);
    int starts = 0;
    scene.CreateObject("Cloud")->AddComponent<CloudServicesInitializer>([&](std::string) {
        ++starts;
        return Platform::Promise<void>().GetFuture();
    });
    LogRecorder log;
    scene.Load();
    scene.Tick();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(log.Contains("[CloudServicesInitializer]"));
}

} // namespace

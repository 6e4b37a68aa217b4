#include "LocalServer.h"
#include "ProgramRun.h"
#include "RestartableApp.h"
#include "TemporaryFolder.h"

#include "analytics/VeskAnalyticsLifecycle.h"
#include "app/scene/ScrollHints.h"
#include "app/scene/SettingsScreen.h"
#include "core/models/PreferencesModel.h"
#include "localization/LocalizationController.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Journeys across restarts: each start of the app is a child process running one step below on the same home
// folder, driven by pointer input through the real scene. The steps run only when a journey starts them.

namespace {

constexpr const char* StepVariable = "TV_JOURNEY_STEP";
constexpr const char* HomeVariable = "TV_JOURNEY_HOME";
constexpr const char* AnalyticsVariable = "TV_JOURNEY_ANALYTICS";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The loopback analytics service: it keeps the body of every upload.
class AnalyticsServer {
public:
    AnalyticsServer() {
        _server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_lock);
            _bodies.push_back(request.body);
            response.status = 200;
        });
        _local.emplace(_server);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_local->Port()) + "/events"; }
    // The names of the events uploaded so far, each upload a JSON batch.
    std::vector<std::string> EventNames() {
        std::lock_guard lock(_lock);
        std::vector<std::string> names;
        for (const auto& body : _bodies) {
            const auto batch = nlohmann::json::parse(body);
            for (const auto& event : batch.at("events")) names.push_back(event.at("name"));
        }
        return names;
    }
    size_t Uploads() {
        std::lock_guard lock(_lock);
        return _bodies.size();
    }

private:
    httplib::Server _server;
    std::mutex _lock; // guards _bodies
    std::vector<std::string> _bodies;
    // Last, so that it stops serving before what its handlers use goes.
    std::optional<Platform::Testing::LocalServer> _local;
};

// Runs one step of this test program as the app's next start; its output is shown when it fails.
void RunStep(const std::string& step, const std::filesystem::path& home, const std::string& analyticsUrl = "",
             const std::string& window = Variable("TV_JOURNEY_WINDOW")) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    ProgramRun run(self, {"--gtest_filter=JourneyStep.Run"}, home,
                   {{StepVariable, step},
                    {HomeVariable, home.string()},
                    {AnalyticsVariable, analyticsUrl},
                    {"TV_SCREENSHOTS", Variable("TV_SCREENSHOTS")},
                    {"TV_JOURNEY_WINDOW", window},
                    // A sanitized build's slow unwinding, which the journeys' leak check asks for, deadlocks now
                    // and then against the software GL driver's compiler over hundreds of drawn frames; these
                    // runs make no videos, whose library's allocations need it.
                    {"ASAN_OPTIONS", "fast_unwind_on_malloc=1:detect_leaks=1"}});
    ASSERT_TRUE(run.Started());
    const auto status = run.WaitForExit(std::chrono::seconds(240));
    ASSERT_EQ(status, 0) << "step " << step << ":\n" << run.Output();
    EXPECT_NE(run.Output().find("[  PASSED  ] 1 test"), std::string::npos) << run.Output();
}

const Platform::GameObject* FindNamed(const Platform::Scene& scene, std::string_view name) {
    const Platform::GameObject* found = nullptr;
    for (const auto& root : scene.Roots())
        root->VisitDepthFirst([&](const Platform::GameObject& object) {
            if (!found && object.Name() == name && object.ActiveInHierarchy()) found = &object;
            return !found;
        });
    return found;
}
// The dialog's name; its header is kept out, since the HTTP library's TLS headers claim the name of its
// widgets' namespace.
constexpr std::string_view ConsentDialogName = "Consent Dialog";
bool DialogShowing(RestartableApp& app) { return FindNamed(app.GetScene(), ConsentDialogName) != nullptr; }
const Platform::GameObject& Answer(RestartableApp& app, const char* name) { return *FindNamed(app.GetScene(), name); }

const Platform::GameObject* Settings(RestartableApp& app) {
    return FindNamed(app.GetScene(), App::SettingsScreen::RootName);
}
bool SwitchOn(RestartableApp& app, std::string_view row) {
    return FindNamed(app.GetScene(), row)->GetComponent<Platform::Toggle>()->IsOn();
}

void AnswerTheDialog(RestartableApp& app, const char* answer) {
    ASSERT_TRUE(app.StepUntil([&] { return DialogShowing(app); })) << "the first run asks";
    app.SaveScreenshot("consent");
    app.Tap(Answer(app, answer));
    ASSERT_FALSE(DialogShowing(app));
}

void ExpectNoDialog(RestartableApp& app) {
    // The lifecycle decides in the first frames after the services are up, which is the first frame here.
    app.StepSeconds(1);
    EXPECT_FALSE(DialogShowing(app));
}

// Keeps the pages the app asks the system's browser for, in place of a browser.
class RecordingOpener final : public Platform::IUrlOpener {
public:
    RecordingOpener() { Platform::UrlOpener::Install(this); }
    ~RecordingOpener() override { Platform::UrlOpener::Install(nullptr); }
    void OpenBrowser(const std::string& url) override { pages.push_back(url); }
    void OpenAppSettings() override { pages.push_back("app settings"); }
    std::vector<std::string> pages;
};

// A window too short for the whole list: a band below says that more lies there, and holding it scrolls the
// list to its end, where the band above shows instead; holding that one scrolls back to the top.
void HoldTheHints(RestartableApp& app) {
    const Platform::GameObject& list = *FindNamed(app.GetScene(), "List");
    const Platform::GameObject& below = *list.FindChild(App::ScrollHints::DownName);
    const Platform::GameObject& above = *list.FindChild(App::ScrollHints::UpName);
    EXPECT_TRUE(below.ActiveSelf());
    EXPECT_FALSE(above.ActiveSelf()) << "at the top nothing lies above";
    const auto versionHeight = [&] {
        return FindNamed(app.GetScene(), "Version")->GetComponent<Platform::RectTransform>()->WorldCorners()[0].y;
    };
    const float top = versionHeight();
    const auto point = [](const Platform::GameObject& band) {
        const auto corners = band.GetComponent<Platform::RectTransform>()->WorldCorners();
        return (Platform::Vec2(corners[0]) + Platform::Vec2(corners[2])) * 0.5f;
    };
    struct Hold {
        const Platform::GameObject& band;
        const Platform::GameObject& other;
        const char* end;
    };
    for (const Hold& hold : {Hold{below, above, "the list's end"}, Hold{above, below, "the list's top"}}) {
        app.Host().Inject(Platform::MouseMoveEvent{point(hold.band)});
        app.Host().Step();
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
        app.Host().Step();
        EXPECT_TRUE(hold.band.FindChild("Pressed")->ActiveSelf()) << "the held band darkens";
        ASSERT_TRUE(app.StepUntil([&] { return !hold.band.ActiveSelf(); }, std::chrono::seconds(10)))
            << "held, the band scrolls to " << hold.end;
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
        app.SaveScreenshot(std::string("settings-hints-") + (&hold.band == &below ? "end" : "top"));
        EXPECT_TRUE(hold.other.ActiveSelf()) << "at " << hold.end << " the other band shows";
        EXPECT_FALSE(hold.band.FindChild("Pressed")->ActiveSelf());
        if (&hold.band == &below) {
            EXPECT_GT(versionHeight(), top + 50) << "the rows moved up";
        }
    }
    EXPECT_NEAR(versionHeight(), top, 2) << "back at the top";
    app.StepSeconds(0.5);
    EXPECT_NEAR(versionHeight(), top, 2) << "a band let go of scrolls no more";
}

// The steps of the journeys, each one start of the app.
void RunNamedStep(const std::string& step, RestartableApp& app) {
    if (step == "decline") {
        AnswerTheDialog(app, "Decline");
    } else if (step == "accept") {
        AnswerTheDialog(app, "Accept");
    } else if (step == "look-consent") {
        ASSERT_TRUE(app.StepUntil([&] { return DialogShowing(app); }));
        app.SaveScreenshot("consent-" + Variable("TV_JOURNEY_LOOK"));
    } else if (step == "no-dialog") {
        ExpectNoDialog(app);
    } else if (step == "change-settings") {
        AnswerTheDialog(app, "Decline");
        const Platform::GameObject* gear = FindNamed(app.GetScene(), "Settings");
        ASSERT_NE(gear, nullptr);
        app.Tap(*gear);
        ASSERT_TRUE(app.StepUntil([&] { return Settings(app) != nullptr; })) << "the gear opens the settings";
        app.SaveScreenshot("settings-light-en");
        app.Tap(*FindNamed(app.GetScene(), "Dark theme"));
        app.Tap(*FindNamed(app.GetScene(), "Previous"));
        app.Tap(*FindNamed(app.GetScene(), "Invert horizontal drag"));
        app.Tap(*FindNamed(app.GetScene(), "Invert vertical drag"));
        app.SaveScreenshot("settings-dark-ru");
        app.Tap(*FindNamed(app.GetScene(), "Dark theme"));
        app.SaveScreenshot("settings-light-ru");
        app.Tap(*FindNamed(app.GetScene(), "Dark theme"));
        const auto preferences = app.Get<Vesk::Models::PreferencesModel>();
        EXPECT_EQ(preferences->ColorThemeType(), Vesk::Models::ThemeType::Dark);
        EXPECT_TRUE(preferences->InvertDragX());
        EXPECT_TRUE(preferences->InvertDragY());
        EXPECT_EQ(LocalizationController::Instance()->CurrentLocalization()->localeName, "ru");
        app.Tap(*FindNamed(app.GetScene(), "Back"));
        EXPECT_TRUE(app.StepUntil([&] { return Settings(app) == nullptr; })) << "back leaves the settings";
        // Hidden while the language changed, the home screen's own labels follow it too.
        const Platform::GameObject* word = FindNamed(app.GetScene(), "Word");
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->GetComponent<Platform::Text>()->GetText(), "Галерея");
    } else if (step == "check-settings") {
        AnswerTheDialog(app, "Decline");
        const auto preferences = app.Get<Vesk::Models::PreferencesModel>();
        EXPECT_EQ(preferences->ColorThemeType(), Vesk::Models::ThemeType::Dark);
        EXPECT_TRUE(preferences->InvertDragX());
        EXPECT_TRUE(preferences->InvertDragY());
        EXPECT_EQ(LocalizationController::Instance()->CurrentLocalization()->localeName, "ru");
        app.Tap(*FindNamed(app.GetScene(), "Settings"));
        ASSERT_TRUE(app.StepUntil([&] { return Settings(app) != nullptr; }));
        EXPECT_TRUE(SwitchOn(app, "Dark theme"));
        EXPECT_TRUE(SwitchOn(app, "Invert horizontal drag"));
        EXPECT_TRUE(SwitchOn(app, "Invert vertical drag"));
        app.Tap(*FindNamed(app.GetScene(), "Next"));
        app.SaveScreenshot("settings-dark-en");
        // The link rows open their pages in the browser.
        RecordingOpener browser;
        const auto links = Vesk::Analytics::VeskAnalyticsLifecycle::LinksFor("https://vesk.example");
        app.Tap(*FindNamed(app.GetScene(), "Terms"));
        app.Tap(*FindNamed(app.GetScene(), "Privacy"));
        EXPECT_EQ(browser.pages, (std::vector<std::string>{links.termsUrl, links.privacyUrl}));
    } else if (step == "hold-hints") {
        AnswerTheDialog(app, "Decline");
        app.Tap(*FindNamed(app.GetScene(), "Settings"));
        ASSERT_TRUE(app.StepUntil([&] { return Settings(app) != nullptr; }));
        HoldTheHints(app);
    } else {
        FAIL() << "no step " << step;
    }
}

// For a look at the first run in another theme and language ("dark-ru"): the choice a user made before, as the
// store keeps it.
void KeepLook(const std::filesystem::path& home, const std::string& look) {
    if (look.empty()) return;
    Platform::SteadyClock clock;
    Platform::JsonPreferenceStore store(home / "config" / App::ProductIdentity().programName / "preferences.json",
                                        clock);
    const bool dark = look.starts_with("dark");
    store.SetString("preferences", std::string(R"({"_colorThemeType":)") + (dark ? "1" : "0") +
                                       R"(,"_invertDragX":false,"_invertDragY":false})");
    store.SetString("locale", look.substr(look.find('-') + 1));
    store.Save();
}

TEST(JourneyStep, Run) {
    const std::string step = Variable(StepVariable);
    if (step.empty()) GTEST_SKIP() << "a step of a journey; the journeys below start it";
    KeepLook(Variable(HomeVariable), Variable("TV_JOURNEY_LOOK"));
    App::LaunchSettings settings;
    settings.hosts.analyticsUrl = Variable(AnalyticsVariable);
    settings.hosts.siteHost = "https://vesk.example";
    // A phone's window unless a look at another size asks for one, as "1280x720".
    Platform::Extent size{360, 640};
    if (const std::string asked = Variable("TV_JOURNEY_WINDOW"); !asked.empty())
        size = {std::stoi(asked), std::stoi(asked.substr(asked.find('x') + 1))};
    RestartableApp app(Variable(HomeVariable), settings, size);
    RunNamedStep(step, app);
}

TEST(ConsentJourney, ADeclineSendsNothingAndIsAskedAgainAndAnAcceptanceUploadsEveryRun) {
    AnalyticsServer server;
    {
        TemporaryFolder home;
        RunStep("decline", home.Path(), server.Url());
        // Until the terms are accepted, each start asks again; a second no sends nothing either.
        RunStep("decline", home.Path(), server.Url());
        EXPECT_EQ(server.Uploads(), 0u) << "declined, nothing leaves the machine";
    }
    TemporaryFolder home;
    RunStep("accept", home.Path(), server.Url());
    EXPECT_EQ(server.EventNames(), (std::vector<std::string>{"SessionStart", "SessionEnd"}));
    RunStep("no-dialog", home.Path(), server.Url());
    EXPECT_EQ(server.EventNames(),
              (std::vector<std::string>{"SessionStart", "SessionEnd", "SessionStart", "SessionEnd"}))
        << "the acceptance holds on the next start, which asks no more";
}

TEST(SettingsJourney, HoldingTheBandsOfAShortListScrollsItToEachEnd) {
    TemporaryFolder home;
    RunStep("hold-hints", home.Path(), "", "640x360");
}

TEST(SettingsJourney, ThemeLanguageAndDragInversionChangedInTheSettingsHoldAfterARestart) {
    TemporaryFolder home;
    RunStep("change-settings", home.Path());
    RunStep("check-settings", home.Path());
}

} // namespace

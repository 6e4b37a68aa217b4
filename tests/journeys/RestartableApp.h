#pragma once

#include "EnvironmentScope.h"
#include "ResidentLibraries.h"
#include "app/AppRuntime.h"
#include "app/Product.h"
#include "framework/context/RootContext.h"
#include "platform/base/Clock.h"
#include "platform/linux/HeadlessHost.h"
#include "platform/linux/JsonPreferenceStore.h"
#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/ui/RectTransform.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// One run of the whole app in this process as the program runs it, with everything that outlives a run kept on
// disk under `home`: the preferences file and the analytics client's folder, so that a later process on the
// same home is the app's next start. Its destruction is the app's quit: quit hooks, the analytics flush at quit
// and the preferences' last save. Pointer input goes through the real scene. Since the root context lives as long
// as the process, one process runs one app: a journey runs each start in a child process (see ChildRun).
class RestartableApp {
public:
    RestartableApp(const std::filesystem::path& home, App::LaunchSettings settings, Platform::Extent windowSize,
                   const std::string& language = "en_US.UTF-8")
        : _config{"XDG_CONFIG_HOME", (home / "config").string()}, _cache{"XDG_CACHE_HOME", (home / "cache").string()},
          _data{"XDG_DATA_HOME", (home / "data").string()},
          _bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()}, _all{"LC_ALL", std::nullopt},
          _messages{"LC_MESSAGES", std::nullopt}, _language{"LANGUAGE", std::nullopt}, _lang{"LANG", language},
          _host(windowSize) {
        KeepLoadedLibrariesResident();
        _preferences.emplace(_info.ConfigurationPath() / "preferences.json", _clock);
        _analytics.emplace(Platform::AnalyticsClientSettings{.url = settings.hosts.analyticsUrl,
                                                             .folder = _info.PersistentDataPath() / "analytics"});
        Platform::CloudServices::Install(&*_analytics);
        _runtime.emplace(_host.GetScene(), *_preferences, _info, settings);
        _host.SetDrawHook([this](Platform::Extent size) { return _runtime->Draw(size); });
        _host.GetScene().Load();
    }
    ~RestartableApp() {
        _host.PushSystemEvent(Platform::SystemEvent::Quit);
        _host.Step();
        _analytics->FlushAtQuit();
        Platform::CloudServices::Install(nullptr);
    }
    RestartableApp(const RestartableApp&) = delete;
    RestartableApp& operator=(const RestartableApp&) = delete;

    Platform::Scene& GetScene() { return _host.GetScene(); }
    Platform::HeadlessHost& Host() { return _host; }
    template <class T> std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }

    // Steps frames until the condition holds; false when it still does not after the limit.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            _host.Step();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Frames of a tenth of a second each: the clock is the host's own, and few frames keep a sanitized build quick.
    void StepSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) _host.Step(0.1);
    }

    // A tap on the middle of the object's rect: the pointer moves there, presses and lets go, a frame each, and
    // the frames go on until the button's delayed action has run.
    void Tap(const Platform::GameObject& object) {
        const auto corners = object.GetComponent<Platform::RectTransform>()->WorldCorners();
        const Platform::Vec2 point = (Platform::Vec2(corners[0]) + Platform::Vec2(corners[2])) * 0.5f;
        _host.Inject(Platform::MouseMoveEvent{point});
        _host.Step();
        _host.Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
        _host.Step();
        _host.Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
        StepSeconds(0.5);
    }

    // Saves the last frame as a PNG in the folder TV_SCREENSHOTS names, when it names one, for a look by eye.
    void SaveScreenshot(const std::string& name) {
        const char* folder = std::getenv("TV_SCREENSHOTS");
        if (!folder || !*folder) return;
        StepSeconds(0.5);
        auto pixels = _host.ReadPixels();
        GdkPixbuf* picture =
            gdk_pixbuf_new_from_data(pixels.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, pixels.size.width,
                                     pixels.size.height, pixels.size.width * 4, nullptr, nullptr);
        gdk_pixbuf_save(picture, (std::filesystem::path(folder) / (name + ".png")).c_str(), "png", nullptr, nullptr);
        g_object_unref(picture);
    }

private:
    EnvironmentScope _config, _cache, _data, _bus, _all, _messages, _language, _lang;
    Platform::LinuxApplicationInfo _info{App::ProductIdentity()};
    Platform::SteadyClock _clock;
    std::optional<Platform::JsonPreferenceStore> _preferences;
    std::optional<Platform::AnalyticsClient> _analytics;
    Platform::HeadlessHost _host;
    std::optional<App::AppRuntime> _runtime;
};

#pragma once

#include "EnvironmentScope.h"
#include "ResidentLibraries.h"
#include "TemporaryFolder.h"
#include "analytics/TermsOfService.h"
#include "app/AppRuntime.h"
#include "app/Product.h"
#include "core/events/MediaEvents.h"
#include "core/models/CollectionModel.h"
#include "core/models/PlayerModel.h"
#include "core/models/TheaterModel.h"
#include "framework/context/RootContext.h"
#include "framework/signals/EventBus.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/linux/HeadlessHost.h"
#include "platform/linux/LinuxApplicationInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "views/widgets/UiOverlay.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The whole app in this process, as a user's run would start it: an offscreen window, a hand-stepped clock,
// folders of its own, English texts and no session bus. Frames are stepped until what the test waits for
// holds. The app's root context lives as long as the process, so a test runs one app.
class RunningApp {
public:
    // The window is `windowSize` pixels; screens that a test looks at or taps need room to lay out.
    explicit RunningApp(App::LaunchSettings settings = {},
                        const std::function<void(Wendle::DI::Injector&)>& beforeStart = {},
                        Platform::Extent windowSize = {160, 90})
        : _host(windowSize) {
        KeepLoadedLibrariesResident();
        // Registered before the app configures itself, a test's object wins over the app's own.
        if (beforeStart) beforeStart(*Wendle::GetRootContext().GetInjector());
        _runtime.emplace(_host.GetScene(), _preferences, _info, settings);
        Bus().On(_heard);
        _host.SetDrawHook([this](Platform::Extent size) { return _runtime->Draw(size); });
        _host.GetScene().Load();
    }
    ~RunningApp() { Bus().Off(_heard); }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    template <class T> std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }
    template <class T> void Emit(const T& signal) { Bus().Dispatch(signal); }

    // Steps frames until the condition holds; false when it still does not after the limit.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            _host.Step();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The player's medium as "title, type, first address", or "nothing".
    std::string Playing() {
        const auto player = Get<Vesk::Models::PlayerModel>();
        if (!player->HasMedia()) return "nothing";
        return fmt::format("{}, {}, {}", player->CurrentMediaTitle(), player->CurrentMedia().type,
                           player->CurrentMediaUrl());
    }
    // Whether the player's controls have faded out wholly, as they do by themselves a few seconds after the
    // last touch while a medium plays; until then they stand over the picture.
    bool PlayerControlsGone() {
        const auto* overlay = _host.GetScene().FindObjectOfType<Talvo::Library::UiOverlay>();
        const auto* group = overlay ? overlay->Object().GetComponent<Platform::CanvasGroup>() : nullptr;
        return group && overlay->IsHidden() && group->Alpha() == 0;
    }
    bool Busy() { return Get<Vesk::Models::TheaterModel>()->IsBusy(); }
    const std::vector<Vesk::Data::MediaItem>& Items() { return Get<Vesk::Models::CollectionModel>()->MediaItems(); }

    // What the user was told, in order.
    std::vector<std::string> messages;

    // The window, its frame loop and its input, for journeys that touch the screen.
    Platform::HeadlessHost& Host() { return _host; }
    const std::filesystem::path& Home() const { return _home.Path(); }

private:
    TemporaryFolder _home;
    EnvironmentScope _config{"XDG_CONFIG_HOME", (_home.Path() / "config").string()};
    EnvironmentScope _cache{"XDG_CACHE_HOME", (_home.Path() / "cache").string()};
    EnvironmentScope _data{"XDG_DATA_HOME", (_home.Path() / "data").string()};
    EnvironmentScope _bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (_home.Path() / "no-bus").string()};
    EnvironmentScope _all{"LC_ALL", std::nullopt};
    EnvironmentScope _messages{"LC_MESSAGES", std::nullopt};
    EnvironmentScope _language{"LANGUAGE", std::nullopt};
    EnvironmentScope _lang{"LANG", "en_US.UTF-8"};
    Platform::LinuxApplicationInfo _info{App::ProductIdentity()};
    // The user accepted the terms and granted analytics on an earlier run, as accepting leaves them, so that the
    // consent question stands over none of the screens a journey taps; the consent journeys start from a first
    // run of their own.
    Platform::MemoryPreferenceStore _preferences{
        {{std::string(Vesk::Analytics::TermsOfService::TermsKey), Vesk::Analytics::TermsOfService::Accepted},
         {std::string(Vesk::Analytics::TermsOfService::AnalyticsConsentKey),
          static_cast<int>(Platform::ConsentIntent::Granted)}}};
    Platform::HeadlessHost _host;
    std::optional<App::AppRuntime> _runtime;
    Wendle::Signals::Handler<Vesk::Events::MessageForUser> _heard{
        [this](const Vesk::Events::MessageForUser& e) { messages.push_back(e.message); }};
};

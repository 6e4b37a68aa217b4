#pragma once

// The app's root context and a scene on a hand-stepped clock, for tests of the scene services: the services are
// made by the scene, injected from the real root context and talk over its bus.

#include "app/Bootstrap.h"
#include "framework/context/RootContext.h"
#include "localization/LocaleTableLoader.h"
#include "localization/LocalizationController.h"
#include "platform/base/Clock.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class ServiceScene : public testing::Test {
protected:
    static constexpr double FrameSeconds = 0.125; // exact in binary, so that scaled times add up exactly

    ServiceScene() {
        // The root context lives for the whole process; it is configured once, as the program does.
        static const bool started = (Bootstrap::Initialize(), true);
        static_cast<void>(started);
        _services = scene.CreateObject("Services");
    }
    // The root bus outlives the test, and its handlers must not.
    ~ServiceScene() override {
        for (const auto& unsubscribe : _unsubscribes) unsubscribe();
    }

    template <class T> static std::shared_ptr<T> Get() { return Wendle::GetRootContext().GetInjector()->Get<T>(); }
    static Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }

    // The locale controller with the app's own tables in English, so that messages read as the user reads them.
    void AddLocalization() {
        scene.CreateObject("Localization")
            ->AddComponent<LocalizationController>(LocaleTableLoader::Load(TV_LOCALES_FOLDER), _localeStore,
                                                   Platform::SystemLanguage::English);
    }

    template <class T, class... Args> std::shared_ptr<T> AddService(Args&&... args) {
        return _services->AddComponent<T>(std::forward<Args>(args)...);
    }

    // Writes every dispatch of T into the journal, through `describe`, for as long as the test runs.
    template <class T> void Listen(std::function<std::string(const T&)> describe) {
        Subscribe<T>([describe = std::move(describe), this](const T& signal) { journal.push_back(describe(signal)); });
    }
    // A handler on the root bus for as long as the test runs.
    template <class T> void Subscribe(std::function<void(const T&)> handle) {
        const Wendle::Signals::Handler<T> handler(std::move(handle));
        Bus().On<T>(handler);
        _unsubscribes.push_back([handler] { Bus().Off<T>(handler); });
    }

    void Frame() {
        clock.Advance(FrameSeconds);
        scene.Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps frames until the condition holds; false when it still does not after the limit, which only a fault
    // reaches. Work done off the main thread arrives in the frames' first phase.
    bool FramesUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }

    std::vector<std::string> journal;
    Platform::ManualClock clock;
    Platform::Scene scene{clock};

private:
    Platform::MemoryPreferenceStore _localeStore;
    std::shared_ptr<Platform::GameObject> _services;
    std::vector<std::function<void()>> _unsubscribes;
};

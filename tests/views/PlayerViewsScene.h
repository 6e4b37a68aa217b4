/*
 * Puts the player, theater and view models into a known state before each test and offers helpers
 * to build media, journal signals and add texts. Record puts a handler on the bus and returns the
 * list it writes to; TearDown takes the handlers off again. A fixture that overrides SetUp or
 * TearDown has to call these versions, or the models keep the values of the test before.
 */
#pragma once

// The views scene with what the player's views read besides: the theater's state, and a record of the signals
// they send. Each test starts with no medium in the player.

#include "ViewsScene.h"

#include "core/events/PlayerEvents.h"
#include "core/models/TheaterModel.h"
#include "media/MediaInfo.h"
#include "platform/ui/Text.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

class PlayerViewsScene : public ViewsScene {
protected:
    void SetUp() override {
        ViewsScene::SetUp();
        // A static local is initialised once per process, so the theater model is added to the
        // root context a single time however many tests run. It must happen before the first Get
        // of that model below.
        static const bool configured =
            (Wendle::GetRootContext().ConfigureModel(
                 [](Wendle::Model::ModelConfigurator& models) { models.Add<Vesk::Models::TheaterModel>(); }),
             true);
        static_cast<void>(configured);
        player = Get<Vesk::Models::PlayerModel>();
        // The models are reached through the context and not created here, so each value is reset
        // by hand.
        player->ClearMedia();
        player->IsPlayable = false;
        player->IsPlaying = false;
        player->IsLoading = false;
        player->PlaybackProgress = 0;
        player->DurationMs = 0;
        player->CurrentTimeMs = 0;
        Get<Vesk::Models::TheaterModel>()->SetMediaInfoLoading(false);
        Get<Vesk::Models::TheaterModel>()->SetPlaybackLoading(false);
        Get<Vesk::Models::UserViewModel>()->IsVrMode = false;
    }
    void TearDown() override {
        // Done before the base goes down and before the journals are destroyed, since each handler
        // writes to one of them.
        for (auto& stop : _unsubscribes) stop();
        player->ClearMedia();
        ViewsScene::TearDown();
    }

    // A medium with one source a title, in order.
    static Vesk::Data::MediaInfo Medium(Vesk::Data::MediaType type, std::vector<std::string> sourceTitles,
                                        std::string title = "Medium") {
        auto sources = std::make_shared<std::vector<Vesk::Data::MediaSource>>();
        int bitrate = 1000;
        for (auto& name : sourceTitles) {
            Vesk::Data::MediaSource source;
            source.url = "http://127.0.0.1:1/" + name;
            source.title = name;
            // Doubled before use, so each source has its own bitrate: three titles get 2000, 4000
            // and 8000.
            source.bitrate = bitrate *= 2;
            sources->push_back(source);
        }
        Vesk::Data::MediaInfo medium;
        medium.title = std::move(title);
        medium.type = type;
        medium.sources = sources;
        return medium;
    }

    // Records each signal of the kind as described.
    template <class T> std::vector<std::string>& Record(std::function<std::string(const T&)> describe) {
        // Callers and the handler keep a reference to this journal. A std::list leaves its
        // elements in place when it grows, so the reference survives later calls of Record.
        auto& heard = _journals.emplace_back();
        const Wendle::Signals::Handler<T> handler(
            [&heard, describe = std::move(describe)](const T& signal) { heard.push_back(describe(signal)); });
        Bus().On<T>(handler);
        // The closure remembers the signal type, so one list can undo subscriptions to different
        // signals.
        _unsubscribes.push_back([handler] { Bus().Off<T>(handler); });
        return heard;
    }
    // For signals whose content does not matter: each adds the same name, which still shows their
    // number.
    template <class T> std::vector<std::string>& Record(std::string name) {
        return Record<T>([name](const T&) { return name; });
    }

    // shared_from_this returns a pointer to the base type, hence the cast back. The component must
    // already be owned by a shared pointer.
    template <class T> static Platform::Ref<T> RefTo(T& component) {
        return std::static_pointer_cast<T>(component.shared_from_this());
    }
    Platform::Text& AddText(Platform::GameObject& parent, const std::string& name) {
        Platform::RectTransform& rect = Platform::UiBuilder::CreateStretched(parent, name);
        auto text = rect.Object().AddComponent<Platform::Text>();
        // Stretched over its parent, it must not take the pointer from what lies under it.
        text->SetRaycastTarget(false);
        return *text;
    }

    std::shared_ptr<Vesk::Models::PlayerModel> player;

private:
    // Must stay a container that never moves its elements; a vector would break the references
    // handed out.
    std::list<std::vector<std::string>> _journals;
    std::vector<std::function<void()>> _unsubscribes;
};

#include "LogRecorder.h"
#include "MediaHost.h"
#include "RunningApp.h"

#include "core/events/DeepLinkReceived.h"
#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/models/CollectionModel.h"
#include "core/models/PlayerModel.h"
#include "framework/signals/Handler.h"
#include "platform/linux/Window.h"
#include "viewing/vr/VRModeManager.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Vec2;

// What the media host does to one answer.
enum class Fault { None, Delay, Refuse, Cut, Corrupt };

// What a failing network does to the media host's answers: while its faults are on, it delays, refuses, cuts short
// or corrupts them at random, from a seed of its own. Answers come on the server's threads.
class Chaos {
public:
    void Seed(unsigned seed) {
        std::lock_guard guard(_lock);
        _random.seed(seed);
    }
    void SetFaults(bool on) { _faults = on; }

    void Answer(httplib::Response& response, std::string body, const std::string& type) {
        switch (Pick()) {
        case Fault::None: break;
        case Fault::Delay:
            // Kept short: a delay longer than the client's patience is a refusal by another name.
            std::this_thread::sleep_for(std::chrono::milliseconds(Number(20, 400)));
            break;
        case Fault::Refuse: response.status = Number(0, 1) ? 503 : 404; return;
        case Fault::Cut: {
            // The length promised, part of it sent, and the connection closed.
            const auto whole = body.size();
            const auto sent = static_cast<size_t>(Number(0, static_cast<int>(whole)));
            response.set_content_provider(
                whole, type.c_str(), [body = std::move(body), sent](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset >= sent) return false;
                    sink.write(body.data() + offset, sent - offset);
                    return true;
                });
            return;
        }
        case Fault::Corrupt:
            for (int flips = Number(1, 16); flips > 0 && !body.empty(); --flips)
                body[static_cast<size_t>(Number(0, static_cast<int>(body.size()) - 1))] ^=
                    static_cast<char>(Number(1, 255));
            break;
        }
        response.set_content(std::move(body), type.c_str());
    }

private:
    Fault Pick() {
        if (!_faults) return Fault::None;
        std::lock_guard guard(_lock);
        const int roll = std::uniform_int_distribution(0, 99)(_random);
        if (roll < 50) return Fault::None;
        if (roll < 65) return Fault::Delay;
        if (roll < 78) return Fault::Refuse;
        if (roll < 90) return Fault::Cut;
        return Fault::Corrupt;
    }
    int Number(int low, int high) {
        std::lock_guard guard(_lock);
        return std::uniform_int_distribution(low, high)(_random);
    }

    std::mutex _lock; // guards _random
    std::mt19937 _random;
    std::atomic<bool> _faults{true};
};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

std::string Escaped(const std::string& text) {
    char* escaped = g_uri_escape_string(text.c_str(), nullptr, TRUE);
    std::string result = escaped;
    g_free(escaped);
    return result;
}

// A line that a hook, a task or a queue wrote when an exception escaped it: the exception's type, then its text.
bool IsEscapedException(const LogRecorder::Line& line) {
    static const std::regex pattern(R"((unknown exception|[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)+: ))");
    return line.level == Platform::LogLevel::Error && std::regex_search(line.text, pattern);
}

// A user who does anything at all, in any order, with the network failing under them: taps and drags anywhere,
// links good and bad, seeks, quality switches, the viewer on and off, home, resizes, and the app sent away and
// back. The steps come from a seed, so a walk that fails can be walked again: TALVO_VESK_WALK_SEED sets it and
// TALVO_VESK_WALK_STEPS the length (a short walk by default). Afterwards the app still answers: nothing is
// stuck loading, no exception escaped, and home and a good medium are a tap away.
class RandomWalkJourney : public ::testing::Test {
protected:
    static constexpr int Width = 640, Height = 360;

    // The media host's feed has a walk in two qualities (with a media-info document and a preview sheet), a
    // panorama clip, a photo and a clip whose file is missing, and its answers pass through the chaos.
    RandomWalkJourney() {
        _host.AddWalk(200, 20);
        _host.AddVideo("dome_360.mov", 256, 128, 60);
        _host.AddPicture("photo.png", 320, 180);
        _host.ServeFeed(FeedCards(MediaHost::WalkCard()));
    }
    static std::vector<std::string> FeedCards(const std::string& walkCard) {
        return {walkCard, R"({"title": "Dome", "type": "video", "sources": [{"url": "{0}/media/dome_360.mov"}]})",
                R"({"title": "Square", "type": "image", "sources": [{"url": "{0}/media/photo.png"}]})",
                R"({"title": "Lost clip", "type": "video", "sources": [{"url": "{0}/media/lost.mov"}]})"};
    }
    // Each card on home as its title and the address it opens.
    std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const auto& item : _app->Items()) {
            const auto& source = item.sources && !item.sources->empty() ? item.sources->front().url : std::nullopt;
            cards.push_back(item.title.value_or("") + ": " + item.metaUrl.value_or(source.value_or("")));
        }
        return cards;
    }
    std::vector<std::string> ServedCards() const {
        const std::string host = _host.Address();
        return {"Evening walk: " + host + "/info/walk.json", "Dome: " + host + "/media/dome_360.mov",
                "Square: " + host + "/media/photo.png", "Lost clip: " + host + "/media/lost.mov"};
    }

    // The user goes home, reloads the feed and plays the walk. A feed answer that the failing network corrupted
    // and that still reads as a feed is what the host seemed to say, and home shows it until the next load, so
    // the user waits for the reload to land before choosing; and reloads again while home still shows something
    // else than the host serves, since an answer from before the network mended may land late over a fresh one
    // (the load that completes last decides). Fresh answers that never win are the app's fault.
    void ReloadHomeAndPlayTheWalk() {
        RunningApp& app = *_app;
        int changes = 0;
        Wendle::Signals::Handler<Vesk::Models::CollectionModel::Changed> counted{
            [&](const Vesk::Models::CollectionModel::Changed&) { ++changes; }};
        app.Bus().On(counted);
        app.Emit(Vesk::Events::NavigateHome{});
        for (int reload = 0; reload < 3 && (reload == 0 || Cards() != ServedCards()); ++reload) {
            const int before = changes;
            app.Emit(Vesk::Events::LoadHomeCollectionRequest{});
            EXPECT_TRUE(app.StepUntil([&] { return changes > before && !app.Busy(); })) << "the feed loads";
        }
        app.Bus().Off(counted);
        ASSERT_EQ(Cards(), ServedCards()) << "home shows the feed as the host serves it";
        app.Emit(Vesk::Events::MediaItemSelected{app.Items()[0]});
        const auto player = app.Get<Vesk::Models::PlayerModel>();
        EXPECT_TRUE(app.StepUntil([&] {
            return player->IsPlaying && !app.Busy() && player->CurrentMediaTitle() == "Evening walk";
        })) << "the walk plays: "
            << app.Playing();
    }

    void Step(RunningApp& app, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) app.Host().Step();
    }
    Vec2 AnyPoint() {
        const Platform::Extent size = _app->Host().GetHost().GetWindow().DrawableSize();
        return {Real(0, static_cast<float>(size.width)), Real(0, static_cast<float>(size.height))};
    }
    int Number(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Real(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }

    void Press(Vec2 point) {
        _app->Host().Inject(Platform::MouseMoveEvent{point});
        _app->Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
    }
    void Release() {
        _app->Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
    }
    VRModeManager* Vr() { return _app->Host().GetScene().FindObjectOfType<VRModeManager>(); }

    std::string AnyLink() {
        const std::string host = _host.Address();
        switch (Number(0, 6)) {
        case 0: return "talvovr://play?url=" + Escaped(host + "/media/walk_180.mov");
        case 1: return "talvovr://play?url=" + Escaped(host + "/media/dome_360.mov") + "&vr=true";
        case 2: return "talvovr://open?url=" + Escaped(host + "/feed_v1.5.json");
        case 3: return "talvovr://play?url=" + Escaped(host + "/media/lost.mov");
        case 4: return host + "/info/walk.json";
        case 5: return "talvovr://play?url=%zz%00&&vr=maybe";
        default: return "talvovr://share";
        }
    }

    // One thing the user does, and the frames that pass after it.
    void TakeStep() {
        RunningApp& app = *_app;
        switch (Number(0, 15)) {
        case 0:
        case 1:
        case 2: { // a tap anywhere
            Press(AnyPoint());
            Step(app, Number(0, 2));
            Release();
            break;
        }
        case 3: { // a drag anywhere, the viewer's look-around and the seek bar's included
            Vec2 point = AnyPoint();
            Press(point);
            for (int moves = Number(1, 8); moves > 0; --moves) {
                point += Vec2(Real(-80, 80), Real(-80, 80));
                app.Host().Inject(Platform::MouseMoveEvent{point});
                Step(app);
            }
            Release();
            break;
        }
        case 4: app.Emit(Vesk::Services::DeepLinkReceived(AnyLink())); break;
        case 5: app.Emit(Vesk::Events::SeekTo{Real(-0.1f, 1.1f)}); break;
        case 6: app.Emit(Vesk::Events::SelectMediaQuality{Number(-1, 2)}); break;
        case 7: app.Emit(Vesk::Events::EnterVrMode{}); break;
        case 8:
            if (auto* vr = Vr(); vr && vr->IsVrMode()) vr->SwitchTo2DMode();
            break;
        case 9: app.Emit(Vesk::Events::NavigateHome{}); break;
        case 10: {
            static constexpr Platform::Extent Sizes[] = {{360, 640}, {1280, 720}, {640, 360}, {160, 90}};
            const auto size = Sizes[Number(0, 3)];
            SDL_SetWindowSize(app.Host().GetHost().GetWindow().NativeHandle(), size.width, size.height);
            break;
        }
        case 11:
            app.Host().PushSystemEvent(Platform::SystemEvent::Minimise);
            Step(app, Number(1, 20));
            app.Host().PushSystemEvent(Platform::SystemEvent::Restore);
            break;
        case 12: app.Emit(Vesk::Events::TogglePlayPause{}); break;
        case 13:
            if (const auto& items = app.Items(); !items.empty())
                app.Emit(Vesk::Events::MediaItemSelected{items[static_cast<size_t>(Number(0, 99)) % items.size()]});
            break;
        case 14: app.Emit(Vesk::Events::OpenPlayerSettings{}); break;
        default: // the user watches a while
            std::this_thread::sleep_for(std::chrono::milliseconds(Number(0, 20)));
            break;
        }
        Step(app, Number(1, 4));
    }

    Chaos _chaos;
    MediaHost _host{[this](httplib::Response& response, std::string body, const std::string& type) {
        _chaos.Answer(response, std::move(body), type);
    }};
    std::mt19937 _random;
    std::unique_ptr<RunningApp> _app;
};

TEST_F(RandomWalkJourney, AnyWalkOverAFailingNetworkLeavesTheAppAnswering) {
    const auto seed = static_cast<unsigned>(FromEnvironment("TALVO_VESK_WALK_SEED", 20261230));
    const int steps = FromEnvironment("TALVO_VESK_WALK_STEPS", 400);
    SCOPED_TRACE(fmt::format("seed {}, {} steps", seed, steps));
    _random.seed(seed);
    _chaos.Seed(seed);
    LogRecorder log;
    _app = std::make_unique<RunningApp>(_host.Settings(), std::function<void(Wendle::DI::Injector&)>{},
                                        Platform::Extent{Width, Height});
    RunningApp& app = *_app;

    for (int step = 0; step < steps; ++step) {
        TakeStep();
        ASSERT_FALSE(app.Host().QuitRequested()) << "step " << step;
    }

    // The network mends; the user leaves the viewer, goes home and plays the walk.
    _chaos.SetFaults(false);
    SDL_SetWindowSize(app.Host().GetHost().GetWindow().NativeHandle(), Width, Height);
    if (auto* vr = Vr(); vr && vr->IsVrMode()) vr->SwitchTo2DMode();
    EXPECT_TRUE(app.StepUntil([&] { return !app.Busy(); })) << "a load is stuck";
    ReloadHomeAndPlayTheWalk();

    std::vector<std::string> escaped;
    for (const auto& line : log.lines)
        if (IsEscapedException(line)) escaped.push_back(line.text);
    EXPECT_TRUE(escaped.empty()) << fmt::format("{}", fmt::join(escaped, "\n"));
}

// The walk's card as one flipped byte leaves it, pointing at 127.0.0.3, where nothing listens, in a feed that still
// reads: home shows it, and the next good answer takes its place.
TEST_F(RandomWalkJourney, AFeedCorruptedYetReadableGivesWayToTheNextGoodOne) {
    _chaos.SetFaults(false);
    std::string elsewhere = _host.Address();
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "127.0.0.3");
    _host.ServeFeed(
        FeedCards(R"({"title": "Evening walk", "type": "video", "metaUrl": ")" + elsewhere + R"(/info/walk.json"})"));
    _app = std::make_unique<RunningApp>(_host.Settings(), std::function<void(Wendle::DI::Injector&)>{},
                                        Platform::Extent{Width, Height});
    ASSERT_TRUE(_app->StepUntil([&] { return _app->Items().size() == 4; })) << "home shows the corrupted feed";
    ASSERT_NE(Cards(), ServedCards());

    _host.ServeFeed(FeedCards(MediaHost::WalkCard()));
    ReloadHomeAndPlayTheWalk();
}

} // namespace

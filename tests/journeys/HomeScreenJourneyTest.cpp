/*
 * Drives the home screen against a small HTTP server on loopback and checks what a user would see,
 * down to the colour of pixels. The fixture registers the feed and thumbnail routes, starts the
 * server and counts the requests; the tests step the app frame by frame, inject pointer events and
 * wait for conditions on its scene. Screen positions come from the objects' own rects, so a tap
 * follows the layout. The last test first runs the real program as a separate process, then hands
 * its cache to an app stepped in the test.
 */
#include "LocalServer.h"
#include "PictureFixtures.h"
#include "ProgramRun.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"

#include "core/models/PreferencesModel.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "theme/ThemesModel.h"
#include "views/home/MediaItemView.h"
#include "views/widgets/WebImage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Platform::Vec2;

// A media host on loopback whose feed has two cards sharing one thumbnail, red on its left half and blue on its
// right, served with validators; a request that names the current entity tag is answered 304.
class HomeScreenJourney : public ::testing::Test {
protected:
    // The inner quotes belong to the tag as HTTP sends it. The handler compares the whole header
    // value, so the client has to return it unchanged.
    static constexpr const char* EntityTag = "\"thumb-1\"";
    static constexpr int Width = 360, Height = 640;

    HomeScreenJourney() {
        // Stopping waits for open keep-alive connections; one request to a connection ends them at once.
        _server.set_keep_alive_max_count(1);
        _server.Get("/feed_v1.5.json", [this](const httplib::Request&, httplib::Response& response) {
            ++feedRequests;
            // Built for each request, because the port is known only once the server runs. Both
            // cards get this same address.
            const std::string thumb = Host() + "/thumb.png";
            // Doubled braces are literal ones for fmt; {0} is the thumbnail's address and {1} the
            // host.
            response.set_content(fmt::format(R"({{"message":"OK","data":{{"title":"Featured","items":[
                {{"title":"Lake","description":"Morning","type":"video","duration":75,"thumb":"{0}",
                  "sources":[{{"url":"{1}/lake.mp4"}}]}},
                {{"title":"Forest","type":"video","thumb":"{0}","sources":[{{"url":"{1}/forest.mp4"}}]}}]}}}})",
                                             thumb, Host()),
                                 "application/json");
        });
        // Reached by giving the app a media host that ends in "/missing", to which it adds the
        // usual feed name.
        _server.Get("/missing/feed_v1.5.json",
                    [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        _server.Get("/thumb.png", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the tag is compared, so a request with an outdated tag, or with a
            // date alone, counts here and still gets the full picture. That is why the last test
            // can compare this count with notModified.
            if (request.has_header("If-None-Match") || request.has_header("If-Modified-Since")) ++conditionalRequests;
            if (request.get_header_value("If-None-Match") == EntityTag) {
                ++notModified;
                response.status = 304;
                return;
            }
            ++fullAnswers;
            response.set_header("ETag", EntityTag);
            // Gives the client a second validator, though only the tag earns a 304 here.
            response.set_header("Last-Modified", "Tue, 01 Dec 2026 10:00:00 GMT");
            response.set_content(_thumbnail, "image/png");
        });
        // Comes after the routes, so that no request can find one absent. Host() reads the port
        // through _local and may be called only from here on.
        _local.emplace(_server);
    }

    std::string Host() const { return fmt::format("http://127.0.0.1:{}", _local->Port()); }
    App::LaunchSettings Settings() const {
        App::LaunchSettings settings;
        settings.hosts.mediaHost = Host();
        return settings;
    }

    // Matches the name of the object that carries the button, and gives the first match or null.
    static Platform::Button* ButtonNamed(RunningApp& app, std::string_view name) {
        for (Platform::Button* button : app.Host().GetScene().FindObjectsOfType<Platform::Button>())
            if (button->Object().Name() == name) return button;
        return nullptr;
    }
    // Looked up afresh on each call, since a reload replaces the cards and pointers kept from
    // before would dangle.
    static std::vector<MediaItemView*> Cards(RunningApp& app) {
        return app.Host().GetScene().FindObjectsOfType<MediaItemView>();
    }
    // Serves as a condition to wait on, so a scene without cards yet is simply "not shown" and no
    // error.
    static bool FirstThumbnailShown(RunningApp& app) {
        const auto cards = Cards(app);
        if (cards.empty()) return false;
        const auto* image = cards.front()->Object().GetComponentInChildren<WebImage>();
        return image && image->IsLoaded();
    }
    // A point of an object's rect, as fractions of it, in pixels from the bottom-left corner of the window.
    static Vec2 PointOf(const Platform::GameObject& object, Vec2 fraction) {
        // Corners 0 and 2 are opposite ones, lower left and upper right. For a rect from (10, 100)
        // to (110, 200), the fraction (0.25, 0.5) gives (35, 150).
        const auto corners = object.GetComponent<Platform::RectTransform>()->WorldCorners();
        const Vec2 low(corners[0]), high(corners[2]);
        return low + (high - low) * fraction;
    }
    static std::array<std::uint8_t, 4> PixelAt(RunningApp& app, Vec2 point) {
        const auto pixels = app.Host().ReadPixels();
        // Points count y from the bottom but pixel rows count from the top. In a frame 640 high, y
        // = 100.7 is cut to 100 and read from row 539.
        return pixels.At(static_cast<int>(point.x), pixels.size.height - 1 - static_cast<int>(point.y));
    }
    // The first card's picture shows the thumbnail: red on the left, blue on the right.
    static void ExpectThumbnailOnScreen(RunningApp& app) {
        // A loaded picture still has to be drawn before ReadPixels can find it.
        for (int frame = 0; frame < 5; ++frame) app.Host().Step();
        const auto& picture = *Cards(app).front()->Object().GetComponentInChildren<WebImage>();
        // The middle of each half, well away from the seam at 0.5 where scaling may mix the
        // colours. The loose bounds on red (0) and blue (2) leave room for small shifts in colour.
        const auto left = PixelAt(app, PointOf(picture.Object(), {0.25f, 0.5f}));
        const auto right = PixelAt(app, PointOf(picture.Object(), {0.75f, 0.5f}));
        EXPECT_GT(left[0], 180);
        EXPECT_LT(left[2], 80);
        EXPECT_LT(right[0], 80);
        EXPECT_GT(right[2], 180);
    }

    void Press(RunningApp& app, Vec2 point) {
        // The button event carries no position, so the move must go in first. The button stays
        // down until Release: a tap is Press and Release, a drag has MoveTo calls in between.
        app.Host().Inject(Platform::MouseMoveEvent{point});
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Press});
        app.Host().Step();
    }
    void MoveTo(RunningApp& app, Vec2 point) {
        // One frame for each move, so that a drag reaches the app as a series of positions and not
        // as one jump.
        app.Host().Inject(Platform::MouseMoveEvent{point});
        app.Host().Step();
    }
    void Release(RunningApp& app) {
        app.Host().Inject(Platform::MouseButtonEvent{Platform::MouseButton::Primary, Platform::PressAction::Release});
        app.Host().Step();
    }

    std::atomic<int> feedRequests = 0;
    // Atomic because the server's handlers count on threads of their own while the test reads.
    // Each thumbnail request raises either notModified or fullAnswers; conditionalRequests
    // overlaps with both.
    std::atomic<int> conditionalRequests = 0, notModified = 0, fullAnswers = 0;

private:
    // Only read after construction, so handlers on several threads can share it without a lock.
    std::string _thumbnail = PictureFixtures::EncodeHalves(160, 90, "png");
    httplib::Server _server;
    // Last, so that it stops serving before what its handlers use goes.
    std::optional<Platform::Testing::LocalServer> _local;
};

TEST_F(HomeScreenJourney, TheFeedsCardsShowTheirThumbnailAndATapPlaysTheCard) {
    RunningApp app(Settings(), {}, {Width, Height});
    ASSERT_TRUE(app.StepUntil([&] { return FirstThumbnailShown(app); }));
    EXPECT_EQ(Cards(app).size(), 2u);
    ExpectThumbnailOnScreen(app);

    // A drag that begins on a card scrolls the grid and opens nothing.
    const auto& card = Cards(app).front()->Object();
    // Taken before the drag, as the mark against which the card's later position is measured.
    const Vec2 start = PointOf(card, {0.5f, 0.5f});
    Press(app, start);
    // Six moves of 20 pixels make 120, upwards since y grows that way. The check below asks for
    // just over 40, so part of the drag may be spent before scrolling starts.
    for (int step = 1; step <= 6; ++step) MoveTo(app, start + Vec2(0, 20.0f * step));
    Release(app);
    // Gives a tap taken by mistake the time to start playback, which the next check would then
    // see.
    for (int frame = 0; frame < 60; ++frame) app.Host().Step();
    EXPECT_EQ(app.Playing(), "nothing");
    EXPECT_GT(PointOf(card, {0.5f, 0.5f}).y, start.y + 40) << "the grid did not scroll";

    // The reload button asks for the feed again.
    ASSERT_EQ(feedRequests, 1);
    const auto buttons = app.Host().GetScene().FindObjectsOfType<Platform::Button>();
    const auto reload = std::find_if(buttons.begin(), buttons.end(), [](const Platform::Button* button) {
        return button->Object().Name() == "Reload";
    });
    ASSERT_NE(reload, buttons.end());
    // The old cards go once the reloaded feed is in; a tap before that would land on a card on its way out.
    const std::weak_ptr<const Platform::GameObject> oldCard = Cards(app).front()->Object().weak_from_this();
    Press(app, PointOf((*reload)->Object(), {0.5f, 0.5f}));
    Release(app);
    // The second request alone proves little, as its answer may still be on the way. The weak
    // pointer expires only when the old card is destroyed, after which the reference card must not
    // be used; the tap below looks the cards up again.
    ASSERT_TRUE(app.StepUntil([&] { return feedRequests == 2 && oldCard.expired() && FirstThumbnailShown(app); }));

    // A tap on the first card makes it the current medium.
    Press(app, PointOf(Cards(app).front()->Object(), {0.5f, 0.5f}));
    Release(app);
    ASSERT_TRUE(app.StepUntil([&] { return app.Playing() != "nothing"; })) << app.Playing();
    EXPECT_EQ(app.Playing(), fmt::format("Lake, Video, {}/lake.mp4", Host()));
}

// A feed that fails leaves its message up until the user taps OK.
TEST_F(HomeScreenJourney, AFailedFeedsMessageStaysUntilOk) {
    App::LaunchSettings settings;
    settings.hosts.mediaHost = Host() + "/missing";
    RunningApp app(settings, {}, {Width, Height});
    ASSERT_TRUE(app.StepUntil([&] { return !app.messages.empty(); }));
    EXPECT_TRUE(app.messages.front().starts_with("Could not load the collection")) << app.messages.front();
    Platform::Button* ok = ButtonNamed(app, "OK");
    ASSERT_NE(ok, nullptr);
    const auto* overlay = Platform::Canvas::Of(ok->Object());
    // Shows that the message does not close by itself within 30 frames.
    for (int frame = 0; frame < 30; ++frame) app.Host().Step();
    EXPECT_TRUE(overlay->Enabled());

    // The dialog wears the theme, and follows it when it changes while the dialog is up.
    using ColorId = ColorTheme::ColorId;
    const Platform::GameObject& root = overlay->Object();
    const Platform::GameObject& card = *root.FindChild("Dialog");
    // Pairs each part of the dialog with the theme colour it should wear. The message is looked up
    // under the card and the label under the button, so renaming or moving one of them breaks this
    // table.
    const struct {
        const Platform::GameObject* object;
        ColorId colour;
    } parts[] = {{&root, ColorId::Overlay},
                 {&card, ColorId::ItemBack},
                 {card.FindChild("Message"), ColorId::Font},
                 {&ok->Object(), ColorId::PrimaryButton},
                 {ok->Object().FindChild("Label"), ColorId::SelectionFont}};
    // Going through both themes makes at least one round a real change, whichever theme the app
    // began with.
    for (const auto type : {Vesk::Models::ThemeType::Dark, Vesk::Models::ThemeType::Light}) {
        app.Get<Vesk::Models::PreferencesModel>()->SetTheme(type);
        app.Host().Step();
        // The expected colours come from the theme itself, so a new palette needs no change here.
        const auto theme = app.Get<Vesk::Models::ThemesModel>()->CurrentTheme();
        ASSERT_NE(theme, nullptr);
        for (const auto& part : parts)
            EXPECT_EQ(part.object->GetComponent<Platform::Graphic>()->GetColour(), theme->GetColorById(part.colour))
                << part.object->Name() << (type == Vesk::Models::ThemeType::Dark ? " dark" : " light");
    }

    Press(app, PointOf(ok->Object(), {0.5f, 0.5f}));
    Release(app);
    // The same canvas pointer is read after the tap, so closing must disable the canvas and not
    // destroy it.
    EXPECT_TRUE(app.StepUntil([&] { return !overlay->Enabled(); }));
}

// The first run of the real program keeps the thumbnail on disk; the next run asks the server whether its copy
// is current, is told 304, and shows the copy.
TEST_F(HomeScreenJourney, ANextRunRevalidatesTheCachedThumbnailAndShowsIt) {
    TemporaryFolder first;
    const auto cache = first.Path() / "cache";
    {
        const ProgramRun::Environment environment{
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (first.Path() / "no-bus").string()},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"XDG_CONFIG_HOME", (first.Path() / "config").string()},
            {"XDG_CACHE_HOME", cache.string()},
            {"XDG_DATA_HOME", (first.Path() / "data").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"LSAN_OPTIONS", "detect_leaks=0"},
        };
        ProgramRun run(TALVO_VESK_PROGRAM, {"--media-host", Host(), "--window", "360x640"}, first.Path(), environment);
        ASSERT_TRUE(run.Started());
        // The other process has no scene to ask, so a file ending in ".cache" is the sign that the
        // thumbnail was stored. Until the cache folder exists, the error code leaves the iteration
        // empty and the answer is false.
        const auto sidecarWritten = [&] {
            std::error_code error;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(cache, error))
                if (entry.path().extension() == ".cache") return true;
            return false;
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The program runs its own frames, so the test only sleeps between looks, for 30 seconds
        // at most.
        while (!sidecarWritten() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(sidecarWritten()) << run.Output();
        run.Terminate();
    }
    // The first run began with an empty cache and had no copy to ask about.
    EXPECT_EQ(conditionalRequests, 0);
    // A snapshot instead of a fixed number, so the test does not depend on how often two cards
    // sharing an address download it.
    const int downloads = fullAnswers;

    RunningApp app(Settings(),
                   [&](Wendle::DI::Injector&) {
                       // XDG_CACHE_HOME must be set in the test's own process by the time this
                       // callback runs. The recursive option brings the subfolders along, and
                       // files already there are replaced instead of causing an error.
                       std::filesystem::copy(cache, std::getenv("XDG_CACHE_HOME"),
                                             std::filesystem::copy_options::recursive |
                                                 std::filesystem::copy_options::overwrite_existing);
                   },
                   {Width, Height});
    ASSERT_TRUE(app.StepUntil([&] { return FirstThumbnailShown(app); }));
    EXPECT_GE(notModified, 1);
    // Equal counts mean that each conditional request carried the current tag. With one such
    // request both are 1, and fullAnswers stays at its earlier value, so the picture checked last
    // came from the copied cache.
    EXPECT_EQ(conditionalRequests, notModified);
    EXPECT_EQ(fullAnswers, downloads);
    ExpectThumbnailOnScreen(app);
}

} // namespace

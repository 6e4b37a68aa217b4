/*
 * Checks how one picture holding a grid of small video frames is downloaded, cut up and shown as
 * the seek preview. The first tests call the cutting arithmetic directly; the others run a local
 * HTTP server beside a scene that is stepped by hand. A medium set on the player names its sheet,
 * the loader fetches it, and the sprite and window components ask the loader for the frame at a
 * progress from 0 to 1. Downloads take real time while the scene moves on by steps, so the tests
 * wait by stepping until the loader has a picture.
 */
#include "LocalServer.h"
#include "LogRecorder.h"
#include "PictureFixtures.h"
#include "PlayerViewsScene.h"

#include "views/timeline/PreviewSpritesLoader.h"
#include "views/timeline/SliderPreviewPopupUI.h"
#include "views/timeline/TimelineSprite.h"
#include "views/timeline/VideoFramePreviewUIWindow.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

using Platform::Rect;
using Sheet = PreviewSpritesLoader::SpriteSheet;

namespace {

// Rectangles are compared as text, so that a failed check prints readable sizes and an absent
// rectangle can be expected in the same way, as "none".
std::string Describe(const std::optional<Rect>& rect) {
    if (!rect) return "none";
    return fmt::format("{}x{} at ({}, {})", rect->width, rect->height, rect->x, rect->y);
}

} // namespace

TEST(PreviewSpriteSheet, FramesAreCountedRowByRowFromTheTopLeftCorner) {
    // A 1000 × 600 sheet of 10 columns and 5 rows, in pixels from the picture's bottom-left corner.
    const Sheet sheet{.totalFramesCount = 50, .wCount = 10, .hCount = 5};
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(0, 1000, 600, sheet)), "100x120 at (0, 480)");
    // Frame 12 in 10 columns is column 2 of the second row. Rows count down from the top while y
    // grows upwards, so x = 2 × 100 = 200 and y = 600 - 2 × 120 = 360.
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(12, 1000, 600, sheet)), "100x120 at (200, 360)");
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(49, 1000, 600, sheet)), "100x120 at (900, 0)");
    // A remainder at the right or bottom edge is no part of any frame.
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(49, 1009, 604, sheet)), "100x120 at (900, 4)");
}

TEST(PreviewSpriteSheet, AGridThatCannotBeCutGivesNoFrame) {
    // Finer than its picture: frames of no pixels would show the whole sheet.
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(0, 8, 600, {.wCount = 10, .hCount = 1})), "none");
    // Too large to multiply: the frame count would overflow.
    EXPECT_EQ(Describe(PreviewSpritesLoader::FrameRect(0, 1000, 600, {.wCount = 100000, .hCount = 100000})), "none");
}

TEST(PreviewSpriteSheet, AProgressPicksTheNearestFrameRoundingHalfToEven) {
    struct Case {
        float value;
        int frames;
        int index;
    };
    // Progress 0 is the first frame and 1 the last, so the value is scaled by one less than the
    // count: 0.5 × 49 = 24.5 gives 24, 0.5 × 5 = 2.5 gives 2, and 0.7 × 5 = 3.5 gives 4. Values
    // outside 0 to 1, such as -0.5 and 3, end at the first or last frame.
    for (const Case& c : {Case{0, 50, 0}, Case{1, 50, 49}, Case{0.5f, 50, 24}, Case{-0.5f, 50, 0}, Case{3, 50, 49},
                          Case{0.5f, 6, 2}, Case{0.7f, 6, 4}, Case{0.5f, 1, 0}})
        EXPECT_EQ(PreviewSpritesLoader::FrameIndex(c.value, c.frames), c.index)
            << c.value << " of " << c.frames << " frames";
}

// Gives each test a running server with three answers: a picture at once, the same picture held
// back until the test lets it go, and a 404 that is counted.
class PreviewSpritesTest : public PlayerViewsScene {
protected:
    void SetUp() override {
        PlayerViewsScene::SetUp();
        // A 200 × 100 picture: red on its left half, blue on its right.
        const std::string picture = PictureFixtures::EncodeHalves(200, 100, "png");
        // One request a connection, so that the server stops without waiting out a kept-alive one.
        server.set_keep_alive_max_count(1);
        // The handlers capture the picture by value because they run after SetUp has returned and
        // its local is gone.
        server.Get("/sheet.png", [picture](const httplib::Request&, httplib::Response& response) {
            response.set_content(picture, "image/png");
        });
        server.Get("/slow.png", [this, picture](const httplib::Request&, httplib::Response& response) {
            while (!releaseSlow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content(picture, "image/png");
        });
        server.Get("/missing.png", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the answer goes out, so a test that sees the count rise knows that
            // the request arrived, not that the loader has its answer.
            ++missingAsked;
            response.status = 404;
        });
        // Started once the routes are in place. Url() reads the port from this object, so it can
        // be called only between here and TearDown.
        serving.emplace(server);
        loader = root->AddChild("Sheet")->AddComponent<PreviewSpritesLoader>();
    }
    void TearDown() override {
        // The slow handler loops until this flag is set. It has to be set before the server is
        // taken down, or a request still waiting there would keep its thread from ending.
        releaseSlow = true;
        serving.reset();
        PlayerViewsScene::TearDown();
    }

    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}/{}", serving->Port(), path);
    }
    // Rows come before columns here, the other way round from the "5 × 2" manner of writing a
    // grid. Zero for both leaves the loader to its default grid.
    Vesk::Data::MediaInfo WithSheet(const std::string& url, int rows, int cols) {
        auto medium = Medium(Vesk::Data::MediaType::Video, {"720p"});
        medium.imageTimeline = {.url = url, .rows = rows, .cols = cols};
        return medium;
    }
    // Steps the scene until the condition holds, or gives up with false after ten seconds of real
    // time, so that a lost download fails the test instead of hanging it. The condition is tried
    // before the first step, so one that already holds costs no frame. The short sleep leaves the
    // server's threads time to run.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Declared before `serving`, which was built on it, because members are destroyed in reverse
    // order and the server must outlive its runner.
    httplib::Server server;
    std::optional<Platform::Testing::LocalServer> serving;
    // Atomic, like the counter below, because the test's thread and the server's threads both
    // touch it.
    std::atomic<bool> releaseSlow = false;
    std::atomic<int> missingAsked = 0;
    std::shared_ptr<PreviewSpritesLoader> loader;
};

TEST_F(PreviewSpritesTest, TheMediumsSheetIsDownloadedAndCutIntoItsGrid) {
    scene.Load();
    EXPECT_FALSE(loader->IsEmpty()) << "no sheet was set yet";
    // No counts given: ten columns of one row. The address carries a password, which no log line may show.
    LogRecorder log;
    const std::string address = Url("sheet.png").replace(0, 7, "http://viewer:hunter2@");
    player->SetMedia(WithSheet(address, 0, 0), true);
    loader->SetUpFor(*player);
    EXPECT_TRUE(log.Contains("Sprite sheet: http://")) << "the sheet asked for is logged";
    EXPECT_FALSE(log.Contains("hunter2"));
    EXPECT_TRUE(loader->IsEmpty()) << "downloading";
    EXPECT_FALSE(loader->GetSprite(0.5f));
    ASSERT_TRUE(FramesUntil([&] { return !loader->IsEmpty(); }));

    const auto first = loader->GetSprite(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture->Width(), 200);
    // The default ten columns make each frame 200 / 10 = 20 pixels wide and the full 100 high.
    // Progress 1 is frame 9, which starts at 9 × 20 = 180.
    EXPECT_EQ(Describe(first->rect), "20x100 at (0, 0)");
    EXPECT_EQ(Describe(loader->GetSprite(1)->rect), "20x100 at (180, 0)");
    EXPECT_EQ(Describe(loader->GetSprite(0.5f)->rect), "20x100 at (80, 0)") << "4.5 rounds to the even 4";
}

TEST_F(PreviewSpritesTest, AMediumWithoutASheetOrAFailedDownloadHasNoFrames) {
    scene.Load();
    for (const std::string& address : {std::string(), Url("missing.png")}) {
        player->SetMedia(WithSheet(address, 2, 2), true);
        loader->SetUpFor(*player);
        // An empty address leads to no request, so waiting for the count would only run into the
        // time limit.
        if (!address.empty()) {
            ASSERT_TRUE(FramesUntil([&] { return missingAsked > 0; }));
        }
        // The answer's delivery and the frame after it.
        for (int frame = 0; frame < 30; ++frame) Step();
        EXPECT_TRUE(loader->IsEmpty()) << address;
        EXPECT_FALSE(loader->GetSprite(0)) << address;
        EXPECT_FALSE(loader->GetSprite(1)) << address;
    }
}

TEST_F(PreviewSpritesTest, AMediumChangeWhileASheetDownloadsKeepsOnlyTheNewMediumsSheet) {
    auto sprites = root->AddChild("Timeline Sprite")->AddComponent<TimelineSprite>();
    // From here on the test makes no SetUpFor call of its own; the change of medium has to reach
    // the loader through the components.
    sprites->spritesLoader = loader;
    scene.Load();
    player->SetMedia(WithSheet(Url("slow.png"), 1, 4), true);
    Step();
    EXPECT_EQ(loader->BaseUrl(), Url("slow.png"));
    player->SetMedia(WithSheet(Url("sheet.png"), 2, 5), true);
    // The slow answer is still held back, so the picture that ends this wait can only be the new
    // medium's.
    ASSERT_TRUE(FramesUntil([&] { return !loader->IsEmpty(); }));
    // Now the outdated answer is let out and given thirty frames to do damage. Had it replaced the
    // sheet, the frames would measure 50x100 (200 / 4 by 100 / 1) and not 40x50.
    releaseSlow = true;
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_EQ(loader->BaseUrl(), Url("sheet.png"));
    // The new medium's grid of 5 × 2, not the old one's 4 × 1.
    EXPECT_EQ(Describe(sprites->GetSprite(1)->rect), "40x50 at (160, 50)");

    // A medium without a sheet drops the picture at once.
    player->SetMedia(Medium(Vesk::Data::MediaType::Video, {"720p"}), true);
    EXPECT_TRUE(loader->IsEmpty());
    EXPECT_FALSE(sprites->GetSprite(0.5f));
}

// Adds a preview window wired by hand to the loader of the base fixture, with its picture, time
// text, time panel, spinner and two aspect ratio fitters.
class PreviewWindowTest : public PreviewSpritesTest {
protected:
    void SetUp() override {
        PreviewSpritesTest::SetUp();
        auto object = root->AddChild("Window");
        object->AddComponent<Platform::RectTransform>();
        window = object->AddComponent<VideoFramePreviewUIWindow>();
        window->spritesLoader = loader;
        auto picture = AddImage(*object, "Picture", {0, 0, 160, 90}).Object().GetComponentShared<Platform::Image>();
        window->imagePreview1 = picture;
        window->timeText = RefTo(AddText(*object, "Time"));
        timePanel = root->AddChild("Time Panel");
        window->timePanelObject = timePanel;
        auto frame = root->AddChild("Frame");
        // The fitters sit on different objects and are told different ratios: this one the shape
        // of a single eye's frame, the one on the window the shape of the whole picture.
        window->parentFitter = frame->AddComponent<Platform::AspectRatioFitter>();
        window->imageFitter = object->AddComponent<Platform::AspectRatioFitter>();
        window->loader = root->AddChild("Spinner");
    }
    std::shared_ptr<VideoFramePreviewUIWindow> window;
    std::shared_ptr<Platform::GameObject> timePanel;
};

TEST_F(PreviewWindowTest, TheWindowTakesTheShapeOfOneEyesFrame) {
    struct Case {
        int width, height;
        Vesk::Data::StereoPacking packing;
        // The ratios expected of `imageFitter` and `parentFitter`, in that order.
        float picture, frame;
    };
    using Vesk::Data::StereoPacking;
    scene.Load();
    // Set after the window set up its own sheet for the missing medium.
    loader->SetSpriteSheet(std::make_shared<Platform::Texture>(20, 10, Platform::TextureFormat::Rgba8), 2, 1);
    window->Show();
    ASSERT_TRUE(window->IsVisible());
    // 1920 / 1080 is 1.7777778 for the picture in each packing. One eye of a top-bottom frame has
    // half the height, which doubles the ratio; one eye of a left-right frame has half the width,
    // which halves it. With a width or height of zero the picture counts as square, and the
    // packing still applies: 1 × 2 = 2.
    for (const Case& c : {Case{1920, 1080, StereoPacking::TopBottom, 1.7777778f, 3.5555556f},
                          Case{1920, 1080, StereoPacking::LeftRight, 1.7777778f, 0.8888889f},
                          Case{1920, 1080, StereoPacking::Mono, 1.7777778f, 1.7777778f},
                          Case{1920, 0, StereoPacking::TopBottom, 1, 2}, Case{0, 1080, StereoPacking::Mono, 1, 1}}) {
        player->FrameWidth = c.width;
        player->FrameHeight = c.height;
        Get<Vesk::Models::DisplayModel>()->SetStereoPacking(c.packing);
        Step();
        EXPECT_FLOAT_EQ(window->imageFitter->Ratio(), c.picture) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(window->parentFitter->Ratio(), c.frame) << c.width << "x" << c.height;
    }
    Get<Vesk::Models::DisplayModel>()->SetStereoPacking(StereoPacking::Mono);
}

TEST_F(PreviewWindowTest, TheWindowStaysHiddenUntilItsSheetHasAPicture) {
    scene.Load();
    player->SetMedia(WithSheet(Url("sheet.png"), 1, 10), true);
    window->Show();
    EXPECT_FALSE(window->IsVisible()) << "still downloading";
    EXPECT_FALSE(timePanel->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return !loader->IsEmpty(); }));
    // Asked again now that there is a picture; the call made during the download left both the
    // window and the time panel hidden.
    window->Show();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(timePanel->ActiveSelf());
    player->DurationMs = 240'000;
    // One value drives both the text and the picture: 0.25 × 240 s is one minute, and 0.25 × 9 =
    // 2.25 rounds to frame 2, which starts at 2 × 20 = 40.
    window->SetValue(0.25f);
    EXPECT_EQ(window->timeText->GetText(), "01:00");
    EXPECT_EQ(Describe(window->imagePreview1->GetSprite().rect), "20x100 at (40, 0)");
    window->Hide();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->imagePreview1->Enabled());
}

TEST_F(PreviewWindowTest, AHoverOverTheBarPopsTheWindowUpOverThePlaceAndLeavingHidesIt) {
    Platform::Image& bar = AddImage(*root, "VR Bar", {0, 100, 400, 40});
    auto popup = bar.Object().AddComponent<SliderPreviewPopupUI>();
    popup->targetRect = bar.Object().GetComponentShared<Platform::RectTransform>();
    popup->previewImage = window;
    scene.Load();
    player->SetMedia(WithSheet(Url("sheet.png"), 1, 10), true);
    player->DurationMs = 400'000;
    // The window refuses to show without a picture, so the hover must not come before the sheet.
    ASSERT_TRUE(FramesUntil([&] { return !loader->IsEmpty(); }));
    // The bar spans x from 0 to 400, so 25 is a progress of 0.0625, and 0.0625 × 400 s gives the
    // 25 seconds expected below.
    MouseTo({25, 120});
    Step();
    EXPECT_TRUE(window->IsVisible());
    const auto* placed = window->Object().GetComponent<Platform::RectTransform>();
    EXPECT_EQ(placed->AnchoredPosition(), Platform::Vec2(25, 25));
    EXPECT_EQ(window->timeText->GetText(), "00:25");
    // The bar covers y from 100 to 140, so this point lies outside it.
    MouseTo({25, 300});
    EXPECT_FALSE(window->IsVisible());
}

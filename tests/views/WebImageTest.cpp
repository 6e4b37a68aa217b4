/*
 * Runs web images against an HTTP server on this machine and checks when a picture is asked for,
 * shown and let go. SetUp builds one image in a masked viewport of 200 x 200 and starts the
 * server; the tests then set addresses, move or deactivate the image and wait with StepUntil for
 * the result. The server's handlers run on other threads than the test, so the request counts are
 * kept under a lock and the release flag is atomic. The counts tell a new request from a picture
 * kept in memory or on disk.
 */
#include "LocalServer.h"
#include "LogRecorder.h"
#include "PictureFixtures.h"
#include "ViewScene.h"

#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "views/home/MediaItemView.h"
#include "views/widgets/WebImage.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {

using Platform::Vec2;

// A web image in a masked viewport of the canvas, and a server that counts what it is asked for; "/slow.png"
// answers only once the test lets it.
class WebImageTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        // The inner lambda holds its own copy of the bytes, as it is called long after serve has
        // returned.
        const auto serve = [this](std::string bytes) {
            return [this, bytes](const httplib::Request& request, httplib::Response& response) {
                Count(request.path);
                response.set_header("ETag", "\"1\"");
                response.set_content(bytes, "image/png");
            };
        };
        _server.Get("/wide.png", serve(PictureFixtures::EncodeHalves(64, 36, "png")));
        _server.Get("/tall.png", serve(PictureFixtures::EncodeHalves(36, 64, "png")));
        _server.Get("/slow.png", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            // The time limit ends the handler even when a test fails before it sets released.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!released && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content(PictureFixtures::EncodeHalves(64, 36, "png"), "image/png");
        });
        _server.Get("/missing.png", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.status = 404;
        });
        // One request a connection, so no server thread is left waiting on an idle connection when
        // the server stops.
        _server.set_keep_alive_max_count(1);
        _running = std::make_unique<Platform::Testing::LocalServer>(_server);

        auto& viewport = Platform::UiBuilder::CreateAnchored(*root, "Viewport", {0, 0}, {200, 200});
        viewport.SetPivot({0, 0});
        viewport.Object().AddComponent<Platform::RectMask>();
        auto& rect = Platform::UiBuilder::CreateAnchored(viewport.Object(), "Picture", {0, 0}, {160, 90});
        rect.SetPivot({0, 0});
        picture = &rect;
        image = rect.Object().AddComponent<Platform::Image>();
        fitter = rect.Object().AddComponent<Platform::AspectRatioFitter>();
        web = rect.Object().AddComponent<WebImage>(WebImage::Parts{image, fitter});
        Step();
    }
    void TearDown() override {
        // The budget is static and would otherwise carry over to the next test.
        WebImage::SetOutOfViewBudget(_budget);
        // Must come before the reset, or stopping the server could wait out the slow handler's ten
        // seconds.
        released = true;
        _running.reset();
        ViewScene::TearDown();
    }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _running->Port(), path);
    }
    int Requests(const std::string& path) {
        std::lock_guard guard(_lock);
        // A path that was never asked for is entered here with the count 0.
        return _requests[path];
    }
    bool Loaded() {
        return StepUntil([&] { return web->IsLoaded(); });
    }
    // A second web image in the same viewport, at the given place.
    std::shared_ptr<WebImage> AddImage(Vec2 position, std::shared_ptr<Platform::Image>& shown) {
        auto& rect = Platform::UiBuilder::CreateAnchored(*picture->Object().Parent(), "Other", {0, 0}, {64, 36});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(position);
        shown = rect.Object().AddComponent<Platform::Image>();
        return rect.Object().AddComponent<WebImage>(WebImage::Parts{shown, nullptr});
    }

    Platform::RectTransform* picture = nullptr;
    std::shared_ptr<Platform::Image> image;
    std::shared_ptr<Platform::AspectRatioFitter> fitter;
    std::shared_ptr<WebImage> web;
    std::atomic<bool> released = false;

private:
    void Count(const std::string& path) {
        std::lock_guard guard(_lock);
        ++_requests[path];
    }

    httplib::Server _server;
    std::unique_ptr<Platform::Testing::LocalServer> _running;
    // Read while the fixture is constructed, before a test can change it, and put back in
    // TearDown.
    const std::size_t _budget = WebImage::OutOfViewBudget();
    std::mutex _lock;
    std::map<std::string, int> _requests;
};

TEST_F(WebImageTest, ShowsThePictureOnceAndGivesItsShapeToTheFitter) {
    web->SetUrl(Url("/wide.png"));
    // The same address again, before the first load has finished, must not lead to a second
    // request.
    web->SetUrl(Url("/wide.png"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Requests("/wide.png"), 1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite().texture->Width(), 64);
    EXPECT_FLOAT_EQ(fitter->Ratio(), 64.0f / 36);

    web->SetUrl(Url("/tall.png"));
    // Loaded could still answer for the first picture, so the wait is for the new one's width of
    // 36.
    ASSERT_TRUE(StepUntil([&] { return image->Enabled() && image->GetSprite().texture->Width() == 36; }));
    EXPECT_FLOAT_EQ(fitter->Ratio(), 0.5625f);
    // An empty or absent address changes nothing on screen.
    web->SetUrl("");
    web->SetUrl(std::nullopt);
    Steps(3);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite().texture->Width(), 36);
}

TEST_F(WebImageTest, AnAddressSetWhileInactiveIsLoadedOnceActive) {
    picture->Object().SetActive(false);
    web->SetUrl(Url("/wide.png"));
    Steps(10);
    EXPECT_EQ(Requests("/wide.png"), 0);
    picture->Object().SetActive(true);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Requests("/wide.png"), 1);
}

TEST_F(WebImageTest, ALoadCutOffByDeactivationIsLoadedAgainOnceActive) {
    web->SetUrl(Url("/slow.png"));
    // Waits until the server has the request, so the deactivation hits a load under way and not
    // one still to start.
    ASSERT_TRUE(StepUntil([&] { return Requests("/slow.png") == 1; }));
    picture->Object().SetActive(false);
    // The answer is let through only now, and the 20 frames give it time to arrive while the image
    // is inactive, where it must not count as loaded.
    released = true;
    Steps(20);
    EXPECT_FALSE(web->IsLoaded());
    picture->Object().SetActive(true);
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(image->Enabled());
}

TEST_F(WebImageTest, AFailedLoadIsLoggedAndShowsNothing) {
    LogRecorder log;
    web->SetUrl(Url("/missing.png"));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Failed to load image from"); }));
    EXPECT_FALSE(web->IsLoaded());
    EXPECT_FALSE(image->Enabled());
}

TEST_F(WebImageTest, APictureOutOfViewIsLetGoAndReadBackFromDiskWhenSeenAgain) {
    // With a budget of 0 no picture out of view may stay in memory.
    WebImage::SetOutOfViewBudget(0);
    web->SetUrl(Url("/wide.png"));
    ASSERT_TRUE(Loaded());
    // A weak pointer, as a shared one would itself keep the texture alive and make the check below
    // fail.
    std::weak_ptr<Platform::Texture> texture = image->GetSprite().texture;

    picture->SetAnchoredPosition({0, 400});
    Steps(3);
    EXPECT_TRUE(image->Culled());
    EXPECT_EQ(web->CurrentSprite().texture, nullptr);
    EXPECT_TRUE(texture.expired()) << "the decoded picture is still held";

    picture->SetAnchoredPosition({0, 0});
    ASSERT_TRUE(StepUntil([&] { return web->CurrentSprite().texture != nullptr; }));
    Steps(2);
    EXPECT_EQ(Requests("/wide.png"), 1) << "the copy on disk serves";
    EXPECT_EQ(image->GetColour().w, 1);
    // Pixels near red are counted to show that the picture is really drawn again and not merely
    // held.
    EXPECT_GT(CountNear({230, 20, 20, 255}, 10, 10, 60, 70), 1000);
}

} // namespace

namespace {

TEST_F(WebImageTest, OnlyTheNewestAddressIsShown) {
    LogRecorder log;
    web->SetUrl(Url("/slow.png"));
    ASSERT_TRUE(StepUntil([&] { return Requests("/slow.png") == 1; }));
    web->SetUrl(Url("/tall.png"));
    // Released only after the second address is set, so the first answer arrives when it is
    // already out of date, perhaps even last.
    released = true;
    ASSERT_TRUE(Loaded());
    Steps(20);
    EXPECT_EQ(image->GetSprite().texture->Width(), 36);
    for (const auto& line : log.lines) {
        // Lines below Warning may name the dropped load; from Warning up it would look like a
        // failure.
        if (line.level < Platform::LogLevel::Warning) continue;
        EXPECT_EQ(line.text.find("slow.png"), std::string::npos) << "the first load is not reported: " << line.text;
    }
}

} // namespace

namespace {

TEST_F(WebImageTest, AnImageOutOfViewIsFetchedOnlyOnceItComesIntoView) {
    std::shared_ptr<Platform::Image> belowImage;
    auto below = AddImage({0, 300}, belowImage);
    below->SetUrl(Url("/tall.png"));
    web->SetUrl(Url("/wide.png"));
    ASSERT_TRUE(Loaded());
    // The image in view has loaded, so the server is known to answer; the extra frames give a
    // wrong request for the other picture time to show in the count.
    Steps(10);
    EXPECT_EQ(Requests("/tall.png"), 0);
    EXPECT_FALSE(below->IsLoaded());

    // At 120 the image reaches up to 156, inside the viewport's 200.
    belowImage->GetRectTransform()->SetAnchoredPosition({0, 120});
    ASSERT_TRUE(StepUntil([&] { return below->IsLoaded(); }));
    EXPECT_EQ(Requests("/tall.png"), 1);
    Steps(2);
    EXPECT_EQ(belowImage->GetColour().w, 1);
    EXPECT_GT(CountNear({230, 20, 20, 255}, 0, 120, 40, 40), 200);
}

// Room for one picture of 64x36: of two out of view, the one out of view longest goes; the other comes back at
// once, without a new load.
TEST_F(WebImageTest, PicturesOutOfViewAreKeptWithinTheBudgetTheOldestGoingFirst) {
    // Four bytes a pixel make 9216 bytes; two such pictures take 18432 and are over the budget.
    WebImage::SetOutOfViewBudget(64 * 36 * 4);
    std::shared_ptr<Platform::Image> otherImage;
    auto other = AddImage({0, 100}, otherImage);
    web->SetUrl(Url("/wide.png"));
    // The query makes this a different address, but the route and the count go by the path alone,
    // so both requests count under "/wide.png".
    other->SetUrl(Url("/wide.png?second"));
    ASSERT_TRUE(StepUntil([&] { return web->IsLoaded() && other->IsLoaded(); }));
    std::weak_ptr<Platform::Texture> first = web->CurrentSprite().texture;
    std::weak_ptr<Platform::Texture> second = other->CurrentSprite().texture;

    picture->SetAnchoredPosition({0, 400});
    Steps(3);
    EXPECT_FALSE(first.expired()) << "one picture out of view fits";
    // The second leaves some frames after the first, so which of the two has been out of view
    // longest is certain.
    otherImage->GetRectTransform()->SetAnchoredPosition({0, 500});
    Steps(3);
    EXPECT_TRUE(first.expired()) << "the one out of view longest is let go";
    EXPECT_FALSE(second.expired());

    otherImage->GetRectTransform()->SetAnchoredPosition({0, 100});
    Steps(2);
    // The very same texture object, not a new one decoded from the copy on disk.
    EXPECT_EQ(other->CurrentSprite().texture, second.lock());
    EXPECT_EQ(otherImage->GetColour().w, 1);
    EXPECT_EQ(Requests("/wide.png"), 2);
}

// A card is told when its thumbnail arrives: the loading mark goes in the frame the picture is shown, and stays
// away while the card's next thumbnail loads.
TEST_F(WebImageTest, ACardShowsItsLoadingMarkUntilItsFirstThumbnailIsShown) {
    auto loading = root->AddChild("Loading");
    auto card = root->AddChild("Card")->AddComponent<MediaItemView>(
        MediaItemView::Parts{.loadingPanel = loading, .thumbImage = web});
    Vesk::Data::MediaItem item;
    item.thumbUrl = Url("/slow.png");
    card->SetItem(item);
    ASSERT_TRUE(StepUntil([&] { return Requests("/slow.png") == 1; }));
    Steps(3);
    EXPECT_TRUE(loading->ActiveSelf());

    released = true;
    // The wait ends in the very frame the mark goes, so the next two checks look at that same
    // frame.
    ASSERT_TRUE(StepUntil([&] { return !loading->ActiveSelf(); }));
    EXPECT_TRUE(web->IsLoaded());
    EXPECT_TRUE(image->Enabled()) << "the picture shows in the same frame";

    item.thumbUrl = Url("/wide.png");
    card->SetItem(item);
    // Waits until the second load has begun, as a check before that would say nothing about the
    // mark during loading.
    ASSERT_TRUE(StepUntil([&] { return Requests("/wide.png") == 1; }));
    Steps(3);
    EXPECT_FALSE(loading->ActiveSelf());
}

} // namespace

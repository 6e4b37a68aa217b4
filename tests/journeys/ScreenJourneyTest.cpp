// Flat and curved screens in the running app keep the medium's proportions and its orientation: a picture of
// four coloured quarters, as a photo, a video, and a phone video stored on its side with the turn in its
// metadata, fills a square window across its longer side.

#include "FrameTools.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"

#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/models/PlayerModel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int Side = 320;

// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right.
constexpr const char* Quarters = "format=rgb24,geq=r='255*(lt(X,W/2)*lt(Y,H/2)+gte(X,W/2)*gte(Y,H/2))':"
                                 "g='255*gte(X,W/2)':b='255*gte(Y,H/2)'";

struct Box {
    int left = Side, top = Side, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The rectangle of the pixels that are not black, and the height of the middle column.
Box Lit(const Platform::FramePixels& frame, int column) {
    Box box;
    for (int y = 0; y < frame.size.height; ++y)
        for (int x = 0; x < frame.size.width; ++x) {
            const auto pixel = frame.At(x, y);
            if (std::max({pixel[0], pixel[1], pixel[2]}) < 40) continue;
            if (column >= 0 && x != column) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

struct Case {
    const char* name;
    // The file's recipe: the picture's shown size and how it is stored.
    int shownWidth, shownHeight;
    enum { Photo, Video, TurnedVideo } storage;
    DisplayType display;
    // The lit rectangle expected in the square window, at the middle column for the curved screen.
    int litWidth, litHeight;
};

class ScreenJourney : public testing::Test {
protected:
    std::string Make(const Case& testCase) {
        const auto file =
            _folder / fmt::format("{}.{}", testCase.name, testCase.storage == Case::Photo ? "png" : "mp4");
        const std::string picture =
            fmt::format("-f lavfi -i color=c=black:s={}x{}", testCase.shownWidth, testCase.shownHeight);
        std::string command;
        if (testCase.storage == Case::Photo) {
            command = fmt::format("ffmpeg -y {} -frames:v 1 -vf \"{}\" '{}'", picture, Quarters, file.string());
        } else {
            // A phone stores its upright picture turned a quarter against the clock, and says it is to be shown
            // turned a quarter with it. This FFmpeg's rotate tag counts against the clock, so 270 is that quarter,
            // as FFmpeg's own playback and the container's orientation tag agree.
            const bool turned = testCase.storage == Case::TurnedVideo;
            const auto stored = _folder / "stored.mp4";
            command =
                fmt::format("ffmpeg -v error -y {} -t 10 -r 10 -vf \"{}{}\" -c:v libx264 -preset ultrafast -pix_fmt "
                            "yuv420p '{}' && ffmpeg -v error -y -i '{}' -c copy {} '{}'",
                            picture, Quarters, turned ? ",transpose=2" : "", stored.string(), stored.string(),
                            turned ? "-metadata:s:v:0 rotate=270" : "", file.string());
        }
        return Shell(command) ? file.string() : std::string();
    }

    TemporaryFolder _holder;
    std::filesystem::path _folder = _holder.Path();
    RunningApp app{{}, {}, {Side, Side}};
};

TEST_F(ScreenJourney, ScreensKeepTheMediumsShapeAndOrientation) {
    const std::vector<Case> cases{
        {"landscape photo", 480, 270, Case::Photo, DisplayType::Flat, 320, 180},
        {"landscape video", 480, 270, Case::Video, DisplayType::Flat, 320, 180},
        {"phone video", 270, 480, Case::TurnedVideo, DisplayType::Flat, 180, 320},
        {"curved photo", 480, 270, Case::Photo, DisplayType::Curved, 1, 180},
    };
    const auto player = app.Get<Vesk::Models::PlayerModel>();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::string file = Make(testCase);
        ASSERT_FALSE(file.empty()) << "ffmpeg made no medium";
        app.Emit(Vesk::Events::OpenMediaUrl{.path = file,
                                            .type = testCase.storage == Case::Photo ? Vesk::Data::MediaType::Image
                                                                                    : Vesk::Data::MediaType::Video});
        app.Emit(Vesk::Events::SelectDisplayType{testCase.display});
        ASSERT_TRUE(app.StepUntil(
            [&] { return player->CurrentMediaUrl() == file && player->IsPlaying && !player->IsLoading; }));

        const bool curved = testCase.display == DisplayType::Curved;
        Box box;
        const bool settled = app.StepUntil(
            [&] {
                const auto& frame = app.Host().LastDrawnFrame();
                if (!frame) return false;
                box = Lit(*frame, curved ? Side / 2 : -1);
                return std::abs(box.Height() - testCase.litHeight) <= 3 &&
                       (curved || std::abs(box.Width() - testCase.litWidth) <= 3);
            },
            std::chrono::seconds(10));
        EXPECT_TRUE(settled) << fmt::format("lit {}x{} at {},{}", box.Width(), box.Height(), box.left, box.top);
        const auto& frame = *app.Host().LastDrawnFrame();
        SaveShot(frame, fmt::format("screen {}", testCase.name));

        // Each quarter where it belongs: not mirrored, not turned the wrong way.
        const int middleX = Side / 2, middleY = (box.top + box.bottom) / 2;
        const int quarterX = curved ? Side / 5 : box.Width() / 4, quarterY = box.Height() / 4;
        const std::array<std::array<int, 3>, 4> colours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};
        const std::array<std::array<int, 2>, 4> places{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
        for (size_t quarter = 0; quarter < 4; ++quarter) {
            const auto pixel =
                frame.At(middleX + places[quarter][0] * quarterX, middleY + places[quarter][1] * quarterY);
            for (size_t channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(pixel[channel], colours[quarter][channel], 40)
                    << "quarter " << quarter << " channel " << channel;
        }
    }
}

TEST_F(ScreenJourney, ALargePhotoShownSmallIsSmoothAndStill) {
    // Black and white in single pixels, shown at a seventh of its size: without mipmaps it would shimmer in
    // bands of black and white; with them it is an even grey.
    const auto file = _folder / "fine.png";
    ASSERT_TRUE(Shell(fmt::format("ffmpeg -v error -y -f lavfi -i color=c=black:s=2240x1260 -frames:v 1 -vf "
                                  "\"format=rgb24,geq=r='255*mod(X+Y,2)':g='255*mod(X+Y,2)':b='255*mod(X+Y,2)'\" '{}'",
                                  file.string())));
    const auto player = app.Get<Vesk::Models::PlayerModel>();
    app.Emit(Vesk::Events::OpenMediaUrl{.path = file.string(), .type = Vesk::Data::MediaType::Image});
    app.Emit(Vesk::Events::SelectDisplayType{DisplayType::Flat});
    ASSERT_TRUE(app.StepUntil([&] { return player->IsPlaying && !player->IsLoading; }));
    // The player's controls stand over the photo at first; untouched, they fade out by themselves.
    ASSERT_TRUE(app.StepUntil([&] { return app.PlayerControlsGone(); })) << "the player's controls stay";
    int darkest = 255, lightest = 0;
    const bool even = app.StepUntil(
        [&] {
            const auto& frame = app.Host().LastDrawnFrame();
            if (!frame) return false;
            darkest = 255;
            lightest = 0;
            for (int y = Side / 2 - 60; y < Side / 2 + 60; ++y)
                for (int x = 20; x < Side - 20; ++x) {
                    darkest = std::min<int>(darkest, frame->At(x, y)[0]);
                    lightest = std::max<int>(lightest, frame->At(x, y)[0]);
                }
            return lightest - darkest < 40 && darkest > 60;
        },
        std::chrono::seconds(10));
    EXPECT_TRUE(even) << "from " << darkest << " to " << lightest;

    // A photo that stands still draws no frame more, once the faded controls' buttons have taken the tint of
    // controls that take no input.
    int quiet = 0;
    for (int frame = 0; frame < 120 && quiet < 10; ++frame) quiet = app.Host().Step() ? 0 : quiet + 1;
    ASSERT_EQ(quiet, 10) << "the player's screen never settles";
    int drawn = 0;
    for (int frame = 0; frame < 30; ++frame) drawn += app.Host().Step() ? 1 : 0;
    EXPECT_EQ(drawn, 0);
}

} // namespace

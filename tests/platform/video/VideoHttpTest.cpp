/*
 * Plays generated clips from a test server that can slow, stall, cut or withhold the transfer, and
 * checks which events the decoder reports, when they come and what is on screen. Each test writes
 * its clip into a temporary folder, asks the server for an address with a chosen behaviour, and
 * opens it in a decoder. The decoder's events gather in scene.events while the scene runs frames,
 * so tests wait with Until, UntilReceived or RunFor rather than by sleeping. The log keeps growing
 * until a test clears it, so a test that opens several clips in one scene empties it before each.
 */
#include "ClipServer.h"
#include "Clips.h"
#include "VideoScene.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;
using namespace std::chrono_literals;
using Kind = VideoEventType;

namespace {

// Drops the error of each report, so that a failed wait prints the order of the event types alone.
std::vector<Kind> Types(const std::vector<VideoScene::Report>& received) {
    std::vector<Kind> types;
    for (const auto& [type, error] : received) types.push_back(type);
    return types;
}

// Forty frames at ten a second, each its own grey, the index at the end or at the front.
std::filesystem::path MakeGreys(const std::filesystem::path& folder, const char* name, bool indexFirst) {
    // Forty frames at ten a second make the 4 s that the duration checks expect. A key frame comes
    // at least once in ten frames, so a seek may land between two of them.
    Clips::FrameClip clip;
    clip.frames = 40;
    clip.width = 160;
    clip.height = 120;
    // By default mp4mux writes the index after the media data; faststart moves it to the front
    // once the data is complete.
    clip.encodeAndMux = std::string("x264enc key-int-max=10 speed-preset=ultrafast bitrate=2000 ! mp4mux") +
                        (indexFirst ? " faststart=true" : "");
    const auto file = folder / name;
    // Noise in the low bits keeps the frames from shrinking to nothing, so the download takes its time.
    Clips::MakeFrames(file, clip, [](int index, int x, int y) {
        // The noise adds 0, 1 or 2 to the grey and shifts with the index: pixel (1, 0) of frame 0
        // gets 7 % 3 = 1, of frame 1 it gets 8 % 3 = 2. Chroma of 128 is neutral, so the picture
        // stays grey.
        return Clips::Yuv{static_cast<std::uint8_t>(Clips::GreyOfFrame(index) + ((x * 7 + y * 13 + index) % 3)), 128,
                          128};
    });
    return file;
}

class VideoHttpTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which would otherwise use a scene
    // that has no screen to draw on.
    void SetUp() override { ASSERT_EQ(scene.Error(), "") << "no offscreen GLES 3 context"; }

    // Members go in reverse order: the scene closes its decoder first, then the server stops, and
    // the folder with the served files goes last.
    TemporaryFolder folder;
    ClipServer server;
    VideoScene scene{VideoDecoderSettings{DecoderRole::Picture, 2}};
};

TEST_F(VideoHttpTest, PlaysBeforeTheDownloadEndsAndSeeksWithAndWithoutRangesWhereverTheIndexLies) {
    const auto indexLast = MakeGreys(folder.Path(), "last.mp4", false);
    const auto indexFirst = MakeGreys(folder.Path(), "first.mp4", true);
    const auto size = std::filesystem::file_size(indexLast);
    struct Case {
        const char* name;
        std::filesystem::path file;
        bool ranges;
        // The others wait for the whole file before their first frame: this file is small, and the framework
        // waits for an index that lies this close behind the download rather than asking for it apart; and
        // without ranges, the demuxer looks past the media data for more of the index before it starts.
        bool startsEarly;
    };
    const Case cases[] = {
        {"ranges, index last", indexLast, true, false},
        {"ranges, index first", indexFirst, true, true},
        {"no ranges, index first", indexFirst, false, false},
        {"no ranges, index last", indexLast, false, false},
    };
    for (const Case& clip : cases) {
        SCOPED_TRACE(clip.name);
        // The whole file takes three seconds to arrive.
        const std::string address = server.Serve(clip.file, {.ranges = clip.ranges, .bytesPerSecond = size / 3.0});
        // Without this, the FirstFrameReady and FinishedPlaying of the case before would end this
        // case's waits at once.
        scene.events.clear();
        server.sent = 0;
        const auto opened = std::chrono::steady_clock::now();
        ASSERT_TRUE(scene.Decoder().Open(address, OpenPlay::AtOnce));
        ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady, 15s)) << ::testing::PrintToString(Types(scene.events));
        const double firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
        // The download takes 3 s, so a first frame within 2 s came at least a second before its
        // end.
        if (clip.startsEarly) {
            EXPECT_LT(firstFrame, 2.0) << "the first frame waits for the whole file";
        }
        if (clip.ranges) {
            EXPECT_NEAR(scene.Decoder().Duration(), 4.0, 0.15);
        }

        // Paused, so that the clock cannot move on from the sought frame before its colour is
        // read.
        scene.Decoder().Pause();
        // Frame 23 is shown from 2.3 s to 2.4 s; aiming at its middle keeps rounding from landing
        // on a neighbour. Since it need not be a key frame, only an exact seek is sure to show it.
        scene.Decoder().Seek(2.35, SeekAccuracy::Exact);
        ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking, 15s));
        scene.RunFor(50ms);
        // The tolerance of 6 takes in the added noise of up to 2 and the loss in encoding.
        EXPECT_NEAR(scene.At(0.5f, 0.5f)[0], Clips::ShownGrey(23), 6);
        scene.Decoder().Play();
        ASSERT_TRUE(scene.UntilReceived(Kind::FinishedPlaying, 15s));
        EXPECT_FALSE(scene.Received(Kind::Error));
    }
}

TEST_F(VideoHttpTest, ALargeFileWithItsIndexLastShowsItsFirstFrameLongBeforeItsEnd) {
    // Noise that does not compress, so that the index lies far beyond what the first second brings.
    Clips::FrameClip clip;
    clip.frames = 40;
    clip.width = 320;
    clip.height = 240;
    clip.encodeAndMux = "x264enc key-int-max=10 speed-preset=ultrafast bitrate=16000 ! mp4mux";
    const auto file = folder.Path() / "large.mp4";
    Clips::MakeFrames(file, clip, [](int index, int x, int y) {
        // The remainder keeps each value between 0 and 250, within a byte, while the large factors
        // make neighbouring pixels and successive frames differ widely.
        return Clips::Yuv{static_cast<std::uint8_t>((x * 7919 + y * 104729 + index * 31337) % 251), 128, 128};
    });
    const auto size = std::filesystem::file_size(file);
    ASSERT_GT(size, 1u << 20) << "small enough to wait for";
    const auto opened = std::chrono::steady_clock::now();
    // At this rate the whole file takes 6 s. The index comes last and no frame can be decoded
    // without it, so a first frame within 2 s means that the index was fetched ahead of the data
    // before it.
    ASSERT_TRUE(scene.Decoder().Open(server.Serve(file, {.bytesPerSecond = size / 6.0}), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady, 15s));
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 2s) << "the first frame waits for the whole file";
    EXPECT_LT(server.sent.load(), size / 2);
    EXPECT_NEAR(scene.Decoder().Duration(), 4.0, 0.15);
}

TEST_F(VideoHttpTest, FailsOnASilentServerAndPlaysOnAfterACutWithRanges) {
    const auto file = MakeGreys(folder.Path(), "first.mp4", true);
    struct Case {
        const char* name;
        ClipServer::Behaviour behaviour;
        VideoError error; // None: it plays to the end
    };
    const Case cases[] = {
        {"silent", {.silent = true}, VideoError::LoadFailed},
        {"stalls at the start for longer than the limit",
         {.stallAtFraction = 0.1, .stallSeconds = 9},
         VideoError::LoadFailed},
        {"cut, ranges", {.ranges = true, .cutAtFraction = 0.5}, VideoError::None},
    };
    for (const Case& clip : cases) {
        SCOPED_TRACE(clip.name);
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(server.Serve(file, clip.behaviour), OpenPlay::AtOnce));
        const Kind end = clip.error == VideoError::None ? Kind::FinishedPlaying : Kind::Error;
        const auto began = std::chrono::steady_clock::now();
        // Waits for either ending, so that the wrong one fails the case at once instead of after
        // 20 s.
        ASSERT_TRUE(
            scene.Until([&] { return scene.Received(Kind::Error) || scene.Received(Kind::FinishedPlaying); }, 20s));
        EXPECT_TRUE(scene.Received(end)) << ::testing::PrintToString(scene.events);
        if (clip.error != VideoError::None) {
            // The wait stops at the step that brings the error, so the error should be the newest
            // report. The log cannot be empty here, since one of the two endings was received.
            EXPECT_EQ(scene.events.back().second, clip.error);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - began, 12s);
    }
}

// Builds its own scene instead of using the fixture, whose decoder has a shorter limit that would
// turn this stall into a failure.
TEST(VideoHttpStallTest, AStallInTheMiddleIsReportedHoldsTheClockAndPlaysOnAfterIt) {
    TemporaryFolder folder;
    ClipServer server;
    VideoScene scene; // with the default limit, far beyond the stall
    ASSERT_EQ(scene.Error(), "") << "no offscreen GLES 3 context";
    const auto file = MakeGreys(folder.Path(), "first.mp4", true);
    const auto size = std::filesystem::file_size(file);
    // Sent three times as fast as it plays, then nothing for three seconds past the middle.
    const std::string address =
        server.Serve(file, {.bytesPerSecond = size / 4.0 * 3, .stallAtFraction = 0.6, .stallSeconds = 3});
    ASSERT_TRUE(scene.Decoder().Open(address, OpenPlay::AtOnce));
    // The whole file would take 4/3 s, so the stall begins after 0.8 s with about 2.4 s of picture
    // sent. Sending resumes at about 3.8 s, by when playback has used that up.
    ASSERT_TRUE(scene.UntilReceived(Kind::Stalled, 15s)) << ::testing::PrintToString(Types(scene.events));
    EXPECT_TRUE(scene.Received(Kind::Started)) << "it stalls in the middle, not before it began";
    EXPECT_TRUE(scene.Decoder().IsBuffering());
    const double held = scene.Decoder().Position();
    scene.RunFor(500ms);
    EXPECT_NEAR(scene.Decoder().Position(), held, 0.05) << "the clock waits with the picture";
    // Only an Unstalled that comes after this point counts. An index is kept rather than an
    // iterator, because new events can make the vector move its contents.
    const size_t stalledAt = scene.events.size();
    ASSERT_TRUE(scene.Until(
        [&] {
            return std::any_of(scene.events.begin() + static_cast<std::ptrdiff_t>(stalledAt), scene.events.end(),
                               [](const VideoScene::Report& report) { return report.first == Kind::Unstalled; });
        },
        10s));
    EXPECT_FALSE(scene.Decoder().IsBuffering());
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedPlaying, 15s));
    EXPECT_FALSE(scene.Received(Kind::Error));
    // Compares whole reports, so the one Stalled must also carry no error. A second one would mean
    // that playback resumed with too little in hand.
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), VideoScene::Report(Kind::Stalled, VideoError::None)),
              1)
        << ::testing::PrintToString(Types(scene.events));
}

TEST_F(VideoHttpTest, ASeparateSoundTrackKeptWithinSixtyMillisecondsSettles) {
    const auto video = MakeGreys(folder.Path(), "video.mp4", true);
    const auto sound = folder / "sound.m4a";
    // 220 buffers of 1024 samples last about 5 s, longer than the 4 s picture, so the sound does
    // not run out first.
    Clips::Run("audiotestsrc num-buffers=220 ! avenc_aac ! mp4mux ! filesink location=\"" + sound.string() + "\"");
    VideoDecoder slave(VideoDecoderSettings{DecoderRole::SoundOnly, 20});
    ASSERT_TRUE(scene.Decoder().Open(video.string(), OpenPlay::Paused));
    ASSERT_TRUE(slave.Open(server.Serve(sound, {.ranges = true}), OpenPlay::Paused));
    ASSERT_TRUE(scene.Until([&] { return scene.Decoder().CanPlay() && slave.CanPlay(); }));
    EXPECT_EQ(slave.Width(), 0) << "no picture";
    scene.Decoder().Play();
    slave.Play();
    // The rule of the sync above the decoder: a drift beyond 60 ms re-seeks the sound 27 ms ahead.
    int seeks = 0;
    double drift = 0;
    const auto began = std::chrono::steady_clock::now();
    // The result is ignored: the condition serves as the body of the sync loop, run once a frame,
    // and ends it after 3 s or when the picture finishes.
    scene.Until(
        [&] {
            drift = scene.Decoder().Position() - slave.Position();
            if (std::abs(drift) > 0.060) {
                ++seeks;
                // With the picture at 1.50 s and the sound at 1.42 s the drift is 0.08 s, so the
                // sound is sent to 1.527 s; the lead makes up for the time the seek itself takes.
                slave.Seek(scene.Decoder().Position() + 0.027, SeekAccuracy::KeyFrame);
            }
            return scene.Decoder().IsFinished() || std::chrono::steady_clock::now() - began > 3s;
        },
        10s);
    EXPECT_LE(seeks, 3) << "it re-seeks on and on";
    // The drift left from the last frame run, which must be within the limit whichever of the two
    // is ahead.
    EXPECT_LE(std::abs(drift), 0.060);
}

} // namespace

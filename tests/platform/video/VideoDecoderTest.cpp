/*
 * Plays generated clips through the video decoder and checks its events, state, clock and the
 * pixels shown. Most tests follow one path: Clips writes a file into a temporary folder, the
 * decoder opens it, the scene runs until an expected event arrives, and the recorded events and
 * pixels are compared. The scene keeps its event list across opens, so a test that opens several
 * clips clears the list before the next one. Clips in plain colours check colour and layout, while
 * clips with a grey of its own for each frame let a pixel tell which frame is showing.
 */
#include "Clips.h"
#include "VideoScene.h"

#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include "platform/render/GraphicsLimits.h"
#include "platform/video/VideoOpenAhead.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <random>

using namespace Platform;
using namespace std::chrono_literals;
using Kind = VideoEventType;

namespace {

// A plain colour in codes of the BT.601 limited range, and how it shows.
constexpr Clips::Yuv Orange{118, 75, 191};
// Luma 118 stretches to (118 - 16) * 255 / 219 = 118.8. Red adds 1.596 * (191 - 128) and comes to
// 219, blue adds 2.017 * (75 - 128) and comes to 12, and green loses to one and gains from the
// other, ending at 88.
constexpr VideoScene::Pixel OrangeShown{219, 88, 12};

// Ignores frame and position, so a painter that calls it fills the whole clip evenly.
Clips::Yuv Plain(Clips::Yuv colour, int, int, int) { return colour; }

// Drops the error codes and keeps the order, so that a whole run of events can be compared with
// one list.
std::vector<Kind> Types(const std::vector<VideoScene::Report>& received) {
    std::vector<Kind> types;
    for (const auto& [type, error] : received) types.push_back(type);
    return types;
}

class VideoDecoderTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests need not check for
    // the context again.
    void SetUp() override { ASSERT_EQ(scene.Error(), "") << "no offscreen GLES 3 context"; }

    // Declared before the scene and so destroyed after it: the decoder is gone before the folder
    // that holds its clips.
    TemporaryFolder folder;
    VideoScene scene;
};

TEST_F(VideoDecoderTest, PlaysEachContainerAndCodecFromItsFirstFrameToItsEnd) {
    // The elements are the encoders that may be absent on a machine. Parsers and muxers are not
    // listed, so a missing one makes the pipeline throw and the test fail instead of skipping the
    // case.
    struct Case {
        const char* name;
        std::initializer_list<const char*> elements;
        const char* encodeAndMux;
    };
    const Case cases[] = {
        {"clip.mp4", {"x264enc"}, "x264enc speed-preset=ultrafast ! mp4mux"},
        {"clip.mov", {"x264enc"}, "x264enc speed-preset=ultrafast ! qtmux"},
        {"clip.avi", {"avenc_mpeg4"}, "avenc_mpeg4 ! avimux"},
        {"clip.flv", {"x264enc"}, "x264enc speed-preset=ultrafast ! flvmux"},
        {"clip.wmv", {"avenc_wmv2"}, "avenc_wmv2 ! asfmux"},
        {"clip.webm", {"vp9enc"}, "vp9enc deadline=1 cpu-used=8 ! webmmux"},
        {"clip.mkv", {"av1enc"}, "av1enc usage-profile=realtime cpu-used=10 ! av1parse ! matroskamux"},
        {"hevc.mp4", {"x265enc"}, "x265enc speed-preset=ultrafast ! h265parse ! mp4mux"},
    };
    for (const Case& clip : cases) {
        SCOPED_TRACE(clip.name);
        if (!Clips::Have(clip.elements)) {
            GTEST_LOG_(INFO) << "skipped: no encoder for " << clip.name;
            continue;
        }
        const auto file = folder / clip.name;
        Clips::FrameClip settings;
        settings.encodeAndMux = clip.encodeAndMux;
        Clips::MakeFrames(file, settings, [](int index, int x, int y) { return Plain(Orange, index, x, y); });
        // The scene is shared by all cases, so events left from the last clip would count as this
        // one's.
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::AtOnce));
        ASSERT_TRUE(scene.UntilReceived(Kind::FinishedPlaying)) << ::testing::PrintToString(Types(scene.events));
        // The full list in order, so an event that is missing, doubled or out of place fails the
        // case.
        const std::vector<Kind> expected = {Kind::MetaDataReady,   Kind::ReadyToPlay, Kind::ResolutionChanged,
                                            Kind::FirstFrameReady, Kind::Started,     Kind::FinishedPlaying};
        EXPECT_EQ(Types(scene.events), expected);
        EXPECT_EQ(scene.Decoder().Width(), 64);
        EXPECT_EQ(scene.Decoder().Height(), 48);
        // Ten frames at ten a second last 1.0 s. The margin of 0.15 leaves room for a container
        // that is off by one frame of 0.1 s.
        EXPECT_NEAR(scene.Decoder().Duration(), 1.0, 0.15);
        EXPECT_TRUE(scene.Decoder().IsFinished());
        // At the end the position must equal the reported duration exactly, whatever the container
        // made of that duration.
        EXPECT_DOUBLE_EQ(scene.Decoder().Position(), scene.Decoder().Duration());
        EXPECT_PRED3(Near, scene.At(0.5f, 0.5f), OrangeShown, 12);
    }
}

// The codes of an RGB colour under a matrix and range, by the standards' forward formulas.
Clips::Yuv Encode(VideoScene::Pixel rgb, double red, double blue, bool full) {
    // For {200, 40, 90} under BT.601 limited, y is 0.367, u is -0.008 and v is 0.298, which gives
    // the codes 96, 126 and 195.
    const double r = rgb[0] / 255.0, g = rgb[1] / 255.0, b = rgb[2] / 255.0;
    const double y = red * r + (1 - red - blue) * g + blue * b;
    // The divisors bring both differences into -0.5..0.5. Pure blue has y equal to the blue
    // weight, so b - y is 1 - blue and u is exactly 0.5.
    const double u = (b - y) / (2 * (1 - blue)), v = (r - y) / (2 * (1 - red));
    // The clamp is needed at full range: u = 0.5 gives 128 + 127.5, which rounds to 256 and would
    // wrap to 0 in eight bits.
    const auto code = [](double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    if (full) return {code(255 * y), code(128 + 255 * u), code(128 + 255 * v)};
    return {code(16 + 219 * y), code(128 + 224 * u), code(128 + 224 * v)};
}

TEST_F(VideoDecoderTest, ShowsColoursByTheStreamsMatrixAndRangeAtEightAndTenBits) {
    // The weights red and blue define the matrix, and green gets what is left of 1. The colour is
    // both what goes into Encode and what must come back on screen.
    struct Case {
        const char* name;
        const char* colorimetry;
        double red, blue;
        bool full;
        VideoScene::Pixel colour;
        const char* encodeAndMux;
        std::initializer_list<const char*> elements;
    };
    const char* h264 = "x264enc speed-preset=ultrafast ! mp4mux";
    // The frames are painted in 8 bits, so they are converted to 10 bits ahead of the encoder.
    const char* hevc10 =
        "videoconvert ! video/x-raw,format=I420_10LE ! x265enc speed-preset=ultrafast ! h265parse ! mp4mux";
    const Case cases[] = {
        {"bt601 limited", "bt601", 0.299, 0.114, false, {200, 40, 90}, h264, {"x264enc"}},
        {"bt709 limited", "bt709", 0.2126, 0.0722, false, {200, 40, 90}, h264, {"x264enc"}},
        // The encoder of H.264 writes no full range; pictures in JPEG are full range by definition.
        {"bt601 full", "1:4:0:0", 0.299, 0.114, true, {40, 70, 50}, "jpegenc ! matroskamux", {"jpegenc"}},
        {"bt601 limited, 10 bits", "bt601", 0.299, 0.114, false, {60, 180, 220}, hevc10, {"x265enc"}},
    };
    for (const Case& clip : cases) {
        SCOPED_TRACE(clip.name);
        if (!Clips::Have(clip.elements)) {
            GTEST_LOG_(INFO) << "skipped, no encoder: " << clip.name;
            continue;
        }
        // The ending is .mp4 for the Matroska case too, so that case passes only if the ending
        // does not decide how the file is read.
        const auto file = folder / (std::string(clip.name) + ".mp4");
        Clips::FrameClip settings;
        settings.frames = 3;
        settings.colorimetry = clip.colorimetry;
        settings.encodeAndMux = clip.encodeAndMux;
        // A mixed-up matrix cannot pass: {200, 40, 90} has luma 96 by BT.601 but 83 by BT.709, and
        // codes of the one read by the other miss the colour by well over the 6 allowed below.
        const Clips::Yuv codes = Encode(clip.colour, clip.red, clip.blue, clip.full);
        Clips::MakeFrames(file, settings, [&](int, int, int) { return codes; });
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::Paused));
        ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
        EXPECT_PRED3(Near, scene.At(0.5f, 0.5f), clip.colour, 6);
    }
}

TEST_F(VideoDecoderTest, BeforeItsFirstFrameAVideoIsBlackThroughTheProgramOfItsEightBitFrames) {
    if (!Clips::Have({"x264enc"})) GTEST_SKIP() << "no H.264 encoder";
    const auto file = folder / "orange.mp4";
    Clips::MakeFrames(file, {}, [](int, int, int) { return Orange; });
    ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::Paused));
    scene.RunFor(0ms);
    // The check of the black picture means something only while no frame has arrived, so a clip
    // that opens too fast stops the test here.
    ASSERT_FALSE(scene.Received(Kind::FirstFrameReady)) << "the clip opened within one frame";
    EXPECT_PRED3(Near, scene.At(0.5f, 0.5f), (VideoScene::Pixel{0, 0, 0}), 2);
    // The software renderer compiles its code for a program and the texture formats it samples: the same
    // keywords and formats then, so that the first frame waits for no compiling.
    const auto waiting = scene.SurfaceMaterial().EnabledKeywords();
    // The keyword is already on though no frame has told its layout, which is the two-plane one
    // checked at the end of the test.
    EXPECT_TRUE(waiting.contains("YUV_INTERLEAVED_CHROMA"));
    EXPECT_EQ(scene.Binding().Plane(0), nullptr) << "no plane of the video's own yet";
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
    EXPECT_PRED3(Near, scene.At(0.5f, 0.5f), OrangeShown, 6);
    // An unchanged set of keywords means that the first frame did not switch to another variant of
    // the shader.
    EXPECT_EQ(scene.SurfaceMaterial().EnabledKeywords(), waiting);
    // One channel for luma and two for interleaved chroma, although the clip was painted with
    // three separate planes.
    EXPECT_EQ(scene.Binding().Plane(0)->Format(), TextureFormat::R8);
    EXPECT_EQ(scene.Binding().Plane(1)->Format(), TextureFormat::Rg8);
}

TEST_F(VideoDecoderTest, KeepsTheShapeOfOddSizesAndTellsTurnAndPixelAspect) {
    // Orange on the left half, its complement on the right: a stride taken wrong shears the border.
    Clips::FrameClip odd;
    // The height is odd, and half the width, 161, is odd as well, so the chroma planes have odd
    // sizes in both directions.
    odd.width = 322;
    odd.height = 181;
    odd.frames = 2;
    odd.encodeAndMux = "vp9enc deadline=1 cpu-used=8 ! webmmux"; // which takes odd sizes, unlike x264
    // The second colour mirrors Orange's chroma around 128 (75 to 181, 191 to 65) and keeps luma
    // 118, so the border lies in the chroma alone.
    Clips::MakeFrames(folder / "odd.webm", odd, [](int, int x, int) {
        return x < 161 ? Orange : Clips::Yuv{118, 181, 65};
    });
    ASSERT_TRUE(scene.Decoder().Open((folder / "odd.webm").string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
    EXPECT_EQ(scene.Decoder().Width(), 322);
    EXPECT_EQ(scene.Decoder().Height(), 181);
    // A wrong stride shifts each row a little further than the one above, so the error is largest
    // near the bottom.
    for (const float y : {0.05f, 0.5f, 0.95f}) {
        SCOPED_TRACE(y);
        EXPECT_PRED3(Near, scene.At(0.05f, y), OrangeShown, 12);
        EXPECT_PRED3(Near, scene.At(0.45f, y), OrangeShown, 12);
        EXPECT_FALSE(Near(scene.At(0.55f, y), OrangeShown, 40));
        EXPECT_FALSE(Near(scene.At(0.95f, y), OrangeShown, 40));
    }

    // The stored picture is 64 x 48. A quarter turn swaps that to 48 x 64, and a pixel aspect of
    // 2/1 doubles the width to 128.
    struct Case {
        int degrees;
        const char* pixelAspect;
        int width, height; // as shown
    };
    const int rotationId = Shader::PropertyToId("_VideoRotation"), aspectId = Shader::PropertyToId("_VideoPixelAspect");
    for (const Case& clip : {Case{90, "1/1", 48, 64}, Case{270, "1/1", 48, 64}, Case{0, "2/1", 128, 48}}) {
        SCOPED_TRACE(clip.degrees);
        const auto file = folder / ("turned" + std::to_string(clip.degrees) + ".mov");
        Clips::FrameClip settings;
        settings.frames = 2;
        settings.pixelAspect = clip.pixelAspect;
        settings.encodeAndMux = "x264enc speed-preset=ultrafast ! qtmux";
        Clips::MakeFrames(file, settings, [](int index, int x, int y) { return Plain(Orange, index, x, y); });
        // Works on the finished file, so it has to come after MakeFrames, which returns once the
        // muxer is done.
        VideoFixtures::SetRotation(file, clip.degrees);
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::Paused));
        ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
        EXPECT_EQ(scene.Decoder().Width(), clip.width);
        EXPECT_EQ(scene.Decoder().Height(), clip.height);
        scene.RunFor(50ms);
        // The decoder reports the size as shown, while the turn and the pixel aspect reach the
        // material as numbers and the planes stay as they were stored.
        EXPECT_EQ(scene.SurfaceMaterial().GetFloat(rotationId), static_cast<float>(clip.degrees));
        EXPECT_FLOAT_EQ(scene.SurfaceMaterial().GetFloat(aspectId), clip.width == 128 ? 2.0f : 1.0f);
        EXPECT_EQ(scene.Binding().Plane(0)->Width(), 64) << "planes keep the stored size";
    }
}

TEST(VideoRotationTest, TheAppSurfaceTurnsTheStoredPictureClockwiseByTheStreamsQuarterTurns) {
    // Needs the shipped surface shader, which the fixture's scene does not ask for, so this test
    // makes its own scene and checks its error itself.
    VideoScene scene({}, SurfaceShader::Shipped);
    ASSERT_EQ(scene.Error(), "") << "no offscreen GLES 3 context";
    TemporaryFolder folder;
    // Orange in the stored picture's top-left quarter, its complement elsewhere.
    const Clips::Yuv Other{118, 181, 65};
    // Turning clockwise by 90 degrees takes the top-left quarter to the top right, 180 to the
    // bottom right and 270 to the bottom left.
    struct Case {
        int degrees;
        float x, y; // the middle of the quarter it is shown in, from the top-left
    };
    for (const Case& clip :
         {Case{0, 0.25f, 0.25f}, Case{90, 0.75f, 0.25f}, Case{180, 0.75f, 0.75f}, Case{270, 0.25f, 0.75f}}) {
        SCOPED_TRACE(clip.degrees);
        const auto file = folder.Path() / ("quarter" + std::to_string(clip.degrees) + ".mov");
        Clips::FrameClip settings;
        settings.frames = 2;
        settings.encodeAndMux = "x264enc speed-preset=ultrafast ! qtmux";
        // Half of 64 and half of 48, the stored size by default.
        Clips::MakeFrames(file, settings, [&](int, int x, int y) { return x < 32 && y < 24 ? Orange : Other; });
        VideoFixtures::SetRotation(file, clip.degrees);
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::Paused));
        ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
        scene.RunFor(50ms);
        for (const float x : {0.25f, 0.75f}) {
            for (const float y : {0.25f, 0.75f}) {
                // Comparing floats for equality is exact here, since both sides come from the same
                // literals 0.25f and 0.75f.
                const bool orange = x == clip.x && y == clip.y;
                // Checks all four quarters: orange has to be in the expected one and absent from
                // the other three, so a turn the wrong way or a mirrored picture fails.
                EXPECT_EQ(Near(scene.At(x, y), OrangeShown, 16), orange) << "at " << x << ", " << y;
            }
        }
    }
}

// Thirty frames at ten a second, each its own grey, with a key frame every tenth.
std::filesystem::path MakeGreys(const std::filesystem::path& folder, int frames = 30, const char* name = "greys.mp4") {
    // The luma is 24 + 6 * index, so frame 29 has 198. Up to 36 frames stay below 235, the top of
    // the limited range; more would leave it.
    Clips::FrameClip clip;
    clip.frames = frames;
    clip.encodeAndMux = "x264enc key-int-max=10 speed-preset=ultrafast ! mp4mux";
    const auto file = folder / name;
    Clips::MakeFrames(file, clip, [](int index, int, int) { return Clips::Yuv{Clips::GreyOfFrame(index), 128, 128}; });
    return file;
}

// Neutral chroma makes the three channels equal, so red alone tells the grey.
int Grey(VideoScene& scene) { return scene.At(0.5f, 0.5f)[0]; }

TEST_F(VideoDecoderTest, ExactSeeksLandOnTheFrameKeyFrameSeeksOnAKeyFrameAndQuickSeeksCollapse) {
    const auto file = MakeGreys(folder.Path());
    ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
    // Neighbouring frames show about 7 apart, 9 for frame 0 and 16 for frame 1, so a tolerance of
    // 4 still tells one frame from the next.
    EXPECT_NEAR(Grey(scene), Clips::ShownGrey(0), 4);

    // Frame n covers n / 10 up to (n + 1) / 10 seconds, so 1.75 s lies in frame 17. For a key
    // frame seek, the frame is the later of the two accepted landings.
    struct Case {
        double seconds;
        SeekAccuracy accuracy;
        int frame;
    };
    const Case cases[] = {
        {1.75, SeekAccuracy::Exact, 17},   {0.35, SeekAccuracy::Exact, 3},    {2.95, SeekAccuracy::Exact, 29},
        {1.9, SeekAccuracy::KeyFrame, 20}, {1.2, SeekAccuracy::KeyFrame, 10}, {0.0, SeekAccuracy::Exact, 0},
    };
    for (const Case& seek : cases) {
        SCOPED_TRACE(seek.seconds);
        scene.events.clear();
        // Marks the time spent inside the call. The check of eventInsideCall at the end of the
        // test demands that no event was delivered from within it.
        scene.inCall = true;
        scene.Decoder().Seek(seek.seconds, seek.accuracy);
        scene.inCall = false;
        EXPECT_TRUE(scene.Decoder().IsSeeking());
        ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking));
        EXPECT_EQ(Types(scene.events), (std::vector<Kind>{Kind::StartedSeeking, Kind::FinishedSeeking}));
        EXPECT_FALSE(scene.Decoder().IsSeeking());
        scene.RunFor(30ms);
        if (seek.accuracy == SeekAccuracy::Exact) {
            // Accepts the target as well as the start of its frame: 1.75 is 0.05 away from 1.7,
            // just within 0.051.
            EXPECT_NEAR(scene.Decoder().Position(), seek.frame / 10.0, 0.051);
            EXPECT_NEAR(Grey(scene), Clips::ShownGrey(seek.frame), 4);
            continue;
        }
        // On a key frame of the two around the target, and showing the one it says.
        const int landed = static_cast<int>(std::lround(scene.Decoder().Position() * 10));
        EXPECT_TRUE(landed == seek.frame || landed == seek.frame - 10) << landed;
        EXPECT_NEAR(Grey(scene), Clips::ShownGrey(landed), 4);
    }

    // Twenty seeks at once make one run of seeking that ends on the last.
    scene.events.clear();
    // The targets run from 0.15 to 2.05 s, each in the middle of a frame, and the last lies in
    // frame 20.
    for (int frame = 1; frame <= 20; ++frame) scene.Decoder().Seek(frame / 10.0 + 0.05, SeekAccuracy::Exact);
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking));
    // Runs on for a while after the end of the seeking, so that a second run of seek events would
    // show up in the list.
    scene.RunFor(300ms);
    EXPECT_EQ(Types(scene.events), (std::vector<Kind>{Kind::StartedSeeking, Kind::FinishedSeeking}));
    EXPECT_NEAR(Grey(scene), Clips::ShownGrey(20), 4);
    EXPECT_FALSE(scene.eventInsideCall);
}

TEST_F(VideoDecoderTest, EventsBelongToOneOpenAndNoneArrivesAfterAClose) {
    const auto first = MakeGreys(folder.Path(), 30, "first.mp4");
    // Another size than the first clip's, so that the width tells which of the two is open.
    Clips::FrameClip small;
    small.width = 32;
    small.height = 16;
    const auto second = folder / "second.mp4";
    Clips::MakeFrames(second, small, [](int index, int x, int y) { return Plain(Orange, index, x, y); });

    // Closed at once, while opening, seeking and playing.
    scene.inCall = true;
    // No scene step comes between open, seek and close, so the close meets work that is still
    // under way.
    ASSERT_TRUE(scene.Decoder().Open(first.string(), OpenPlay::AtOnce));
    scene.Decoder().Seek(1.0, SeekAccuracy::Exact);
    scene.Decoder().Close();
    scene.inCall = false;
    // Leaves time for late reports of the closed medium; the empty list means something only after
    // such a wait.
    scene.RunFor(700ms);
    EXPECT_TRUE(scene.events.empty()) << ::testing::PrintToString(Types(scene.events));
    EXPECT_EQ(scene.Decoder().State(), VideoPlayState::Closed);

    // Opened while the first plays: only the second medium's events follow.
    ASSERT_TRUE(scene.Decoder().Open(first.string(), OpenPlay::AtOnce));
    ASSERT_TRUE(scene.UntilReceived(Kind::Started));
    scene.Decoder().Pause();
    // Leaves a seek pending when the second clip opens. The list is cleared before that open, so a
    // late end of this seek would show among the second clip's events.
    scene.Decoder().Seek(2.0, SeekAccuracy::Exact);
    scene.events.clear();
    ASSERT_TRUE(scene.Decoder().Open(second.string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
    scene.RunFor(300ms);
    // Opened paused, so no Started follows the first frame.
    const std::vector<Kind> expected = {Kind::MetaDataReady, Kind::ReadyToPlay, Kind::ResolutionChanged,
                                        Kind::FirstFrameReady};
    EXPECT_EQ(Types(scene.events), expected);
    EXPECT_EQ(scene.Decoder().Width(), 32);
    EXPECT_TRUE(scene.Decoder().IsPaused());

    // A handler that closes stops the rest of a run of events.
    scene.events.clear();
    // Added beside the scene's own recording, which still notes ReadyToPlay. ResolutionChanged and
    // FirstFrameReady, which would follow it, must then stay away.
    const int closer = scene.Decoder().events.Add([&](Kind type, VideoError) {
        if (type == Kind::ReadyToPlay) scene.Decoder().Close();
    });
    ASSERT_TRUE(scene.Decoder().Open(second.string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::ReadyToPlay));
    scene.RunFor(300ms);
    EXPECT_EQ(Types(scene.events), (std::vector<Kind>{Kind::MetaDataReady, Kind::ReadyToPlay}));
    scene.Decoder().events.Remove(closer);
    EXPECT_FALSE(scene.eventInsideCall);
}

TEST_F(VideoDecoderTest, AVideoOpenedAheadIsTakenOverByTheFirstOpenOfItAndClosedByAnyOtherFirstOpen) {
    const auto file = folder / "ahead.mp4";
    const auto other = folder / "other.mp4";
    for (const auto& clip : {file, other})
        Clips::MakeFrames(clip, {}, [](int index, int x, int y) { return Plain(Orange, index, x, y); });
    std::string reason;
    // For the clips written above, whose addresses are valid: the result is dereferenced at once
    // and the reason is not read.
    const auto sourceOf = [&reason](const std::filesystem::path& clip) {
        return *VideoSource::FromAddress(clip.string(), reason);
    };
    // What a picture decoder made with the default settings asks for.
    const SessionSettings asked{.source = sourceOf(file), .largestPicture = GraphicsLimits::Get().maxTextureSize};

    {
        VideoOpenAhead ahead(file.string());
        // Atomic, so the handler may set it from another thread while the scene polls it. It is
        // declared before the session and therefore outlives it.
        std::atomic<bool> ready = false;
        const auto session = VideoOpenAhead::Take(asked, [&ready](SessionReport report, VideoError) {
            if (report == SessionReport::Ready) ready = true;
        });
        ASSERT_NE(session, nullptr);
        // The first Take handed the session over, so nothing is left for the same settings.
        EXPECT_EQ(VideoOpenAhead::Take(asked, {}), nullptr) << "taken once";
        EXPECT_TRUE(scene.Until([&] { return ready.load(); })) << "its reports go to the new owner";
        session->Close();
    }

    // Each entry departs from the asked settings in one field, so a refusal can be put down to
    // that field.
    struct Differs {
        const char* what;
        SessionSettings settings;
    };
    const Differs others[] = {
        {"another medium", {.source = sourceOf(other), .largestPicture = asked.largestPicture}},
        {"the sound only",
         {.source = asked.source, .role = DecoderRole::SoundOnly, .largestPicture = asked.largestPicture}},
        {"another picture limit", {.source = asked.source, .largestPicture = asked.largestPicture / 2}},
        {"another silence limit",
         {.source = asked.source, .largestPicture = asked.largestPicture, .silenceLimitSeconds = 5}},
    };
    for (const Differs& open : others) {
        SCOPED_TRACE(open.what);
        VideoOpenAhead ahead(file.string());
        EXPECT_EQ(VideoOpenAhead::Take(open.settings, {}), nullptr);
        // These settings would have matched a moment ago. Null here shows that the mismatched Take
        // used up the open-ahead and did not merely decline it.
        EXPECT_EQ(VideoOpenAhead::Take(asked, {}), nullptr) << "closed by the other open";
    }

    // The decoder plays the session it takes over as any other, from its first frame to its end.
    VideoOpenAhead ahead(file.string());
    ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::AtOnce));
    EXPECT_EQ(VideoOpenAhead::Take(asked, {}), nullptr) << "the decoder took it";
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedPlaying)) << ::testing::PrintToString(Types(scene.events));
    const std::vector<Kind> expected = {Kind::MetaDataReady,   Kind::ReadyToPlay, Kind::ResolutionChanged,
                                        Kind::FirstFrameReady, Kind::Started,     Kind::FinishedPlaying};
    EXPECT_EQ(Types(scene.events), expected);
    EXPECT_PRED3(Near, scene.At(0.5f, 0.5f), OrangeShown, 12);
}

TEST(SoundTrackDecoderTest, APlayAndAPauseInQuickSuccessionHoldNoSeekAfterThem) {
    // A sync plays and pauses its sound track in the same breath, and seeks it right after; the changes of
    // state that end together must not keep the seek waiting.
    TemporaryFolder folder;
    // The role is set when the scene is made, so the fixture's default scene does not serve here.
    VideoScene scene(VideoDecoderSettings{DecoderRole::SoundOnly});
    ASSERT_EQ(scene.Error(), "");
    const auto file = folder / "sound.m4a";
    // Two hundred buffers of 1024 samples last over four seconds at 44100 or 48000 Hz, beyond the
    // furthest target, 0.5 + 11 * 0.25 = 3.25 s.
    Clips::Run("audiotestsrc num-buffers=200 ! avenc_aac ! mp4mux ! filesink location=\"" + file.string() + "\"");
    VideoDecoder& decoder = scene.Decoder();
    ASSERT_TRUE(decoder.Open(file.string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::ReadyToPlay));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const double target = 0.5 + round * 0.25;
        decoder.Seek(target, SeekAccuracy::KeyFrame);
        decoder.Play();
        decoder.Pause();
        // The limit turns a seek that never ends into a failure instead of a hang.
        ASSERT_TRUE(scene.Until([&] { return !decoder.IsSeeking(); }, 3s));
        // Right after a landing the pipeline may still be settling, so these changes go on asynchronously.
        decoder.Play();
        decoder.Pause();
        decoder.Play();
        decoder.Pause();
        // The smallest target is 0.5 - 0.3 = 0.2 s, so no round asks for a time before the start.
        // The exact seek is the one whose landing is checked.
        decoder.Seek(target - 0.3, SeekAccuracy::Exact);
        ASSERT_TRUE(scene.Until([&] { return !decoder.IsSeeking(); }, 3s)) << "the seek waits for good";
        EXPECT_NEAR(decoder.Position(), target - 0.3, 0.05);
    }
}

TEST_F(VideoDecoderTest, RefusesWhatIsNoRegularFileNorServer) {
    const auto clip = MakeGreys(folder.Path(), 3);
    const auto pipe = folder / "pipe.mp4";
    // Opening a pipe for reading blocks until somebody writes to it, and nobody does here, so the
    // decoder has to look at the kind of file before it opens it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // An endless device behind an ordinary name: the refusal has to look at what the link points
    // to.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.mp4");
    // The address with the host "elsewhere" names a clip that does exist, so the host alone is the
    // reason to refuse it. Devices and pipes appear both as plain paths and as file URLs.
    const std::string refused[] = {
        "",
        "clip.mp4",
        "./clip.mp4",
        (folder / "absent.mp4").string(),
        pipe.string(),
        "file://" + pipe.string(),
        (folder / "zero.mp4").string(),
        "/dev/zero",
        "file:///dev/null",
        folder.Path().string(),
        "file://elsewhere" + clip.string(),
        "ftp://127.0.0.1/clip.mp4",
        "rtsp://127.0.0.1/clip",
        "fd://0",
        "data:video/mp4;base64,AAAA",
        "http:///clip.mp4",
        "appsrc://",
        "pipe:0",
    };
    for (const auto& address : refused) {
        SCOPED_TRACE(address);
        // The refusal comes from Open itself: it returns false, the state stays Closed and no
        // event follows. Media that can be reached but not played are accepted first and fail
        // later with an event.
        EXPECT_FALSE(scene.Decoder().Open(address, OpenPlay::AtOnce));
        EXPECT_EQ(scene.Decoder().State(), VideoPlayState::Closed);
    }
    scene.RunFor(200ms);
    EXPECT_TRUE(scene.events.empty());
    // The same clip by a file URL without a host opens, so the refusals above are not due to the
    // clip or to the scheme.
    EXPECT_TRUE(scene.Decoder().Open("file://" + clip.string(), OpenPlay::Paused)) << "a file URL is read";
    EXPECT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
}

TEST_F(VideoDecoderTest, BrokenMediaFailWithTheirErrorAndNoHang) {
    const auto good = MakeGreys(folder.Path(), 20);
    std::ifstream input(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), {});
    const auto write = [&](const char* name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };
    std::string noise(200000, '\0');
    // A fixed seed, so the noise is the same on each run and cannot turn into something readable
    // by chance.
    std::mt19937 random(7);
    for (char& byte : noise) byte = static_cast<char>(random());
    Clips::Run("audiotestsrc num-buffers=20 ! avenc_aac ! mp4mux ! filesink location=\"" +
               (folder / "sound.m4a").string() + "\"");
    // A frame one pixel wider than the graphics allow.
    const int tooWide = GraphicsLimits::Get().maxTextureSize + 8;
    Clips::Run("videotestsrc num-buffers=1 ! video/x-raw,format=I420,width=" + std::to_string(tooWide) +
               ",height=16 ! jpegenc ! matroskamux ! filesink location=\"" + (folder / "wide.mkv").string() + "\"");
    // The first four files hold nothing that can be read as media and fail while loading. The last
    // two are whole files, one without a picture and one with a picture too wide, and fail as a
    // decoding matter.
    struct Case {
        std::string file;
        VideoError error;
    };
    const Case cases[] = {
        {write("empty.mp4", ""), VideoError::LoadFailed},
        {write("noise.mp4", noise), VideoError::LoadFailed},
        {write("words.mp4", "only words, no frames"), VideoError::LoadFailed},
        // The muxer writes the index last, so the first half of the file has none.
        {write("truncated.mp4", bytes.substr(0, bytes.size() / 2)), VideoError::LoadFailed},
        {(folder / "sound.m4a").string(), VideoError::DecodeFailed},
        {(folder / "wide.mkv").string(), VideoError::DecodeFailed},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.file);
        scene.events.clear();
        ASSERT_TRUE(scene.Decoder().Open(broken.file, OpenPlay::AtOnce));
        ASSERT_TRUE(scene.UntilReceived(Kind::Error, 10s));
        // The error has to be the last event. Others may come before it, as the list is not
        // compared in full.
        EXPECT_EQ(scene.events.back(), VideoScene::Report(Kind::Error, broken.error));
        EXPECT_EQ(scene.Decoder().State(), VideoPlayState::Failed);
        EXPECT_FALSE(scene.Received(Kind::FirstFrameReady));
        // A failed decoder ignores these calls; a new Open brings it back, as the next case shows.
        scene.Decoder().Play();
        scene.Decoder().Seek(1, SeekAccuracy::Exact);
        EXPECT_EQ(scene.Decoder().State(), VideoPlayState::Failed);
    }
}

TEST_F(VideoDecoderTest, PlaysAtTheRightSpeedWithoutSoundDeviceAndRewindsForFreeAfterTheFirstFrame) {
    const auto file = folder / "long.mp4";
    // Sixty frames at twenty a second make three seconds of picture, and 130 buffers of 1024
    // samples make about as much sound at 44100 Hz. "mux." links the picture to the muxer that is
    // named later in the description.
    Clips::Run("videotestsrc num-buffers=60 ! video/x-raw,width=64,height=48,framerate=20/1 ! x264enc "
               "speed-preset=ultrafast ! mux. audiotestsrc num-buffers=130 ! avenc_aac ! mp4mux name=mux ! filesink "
               "location=\"" +
               file.string() + "\"");
    // The first frame's rewind is the theater's: nothing is sought again.
    scene.Decoder().events.Add([&](Kind type, VideoError) {
        // Calls the decoder from inside its own event, at the moment when the position is still
        // the start.
        if (type == Kind::FirstFrameReady) scene.Decoder().Rewind(RewindPause::Keep);
    });
    ASSERT_TRUE(scene.Decoder().Open(file.string(), OpenPlay::AtOnce));
    ASSERT_TRUE(scene.UntilReceived(Kind::Started));
    const auto started = std::chrono::steady_clock::now();
    // Taken together with the time, so a delay in delivering Started does not count as a wrong
    // speed.
    const double startPosition = scene.Decoder().Position();
    scene.RunFor(1000ms);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_NEAR(scene.Decoder().Position() - startPosition, elapsed, 0.08) << "the clock runs at real speed";
    // Covers the rewind made in the handler: no seek may have begun from the opening up to here.
    EXPECT_FALSE(scene.Received(Kind::StartedSeeking));

    scene.Decoder().Rewind(RewindPause::Pause);
    EXPECT_TRUE(scene.Decoder().IsPaused());
    // By now playback has moved on by a second, so the same call needs a real seek.
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking)) << "a rewind later does seek";
    EXPECT_NEAR(scene.Decoder().Position(), 0, 0.01);
    scene.Decoder().Play();
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedPlaying, 10s));
    // Counted from the first start, so it takes in the second before the rewind, the seek and the
    // full replay. The margin of 0.4 s is for the seek and for starting again.
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_NEAR(total, 1.0 + 3.0, 0.4) << "a second, then the whole three seconds again";
}

} // namespace

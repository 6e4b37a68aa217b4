/*
 * Plays a generated clip through the scene's decoder and checks what is heard and which subtitle
 * text shows. SetUp encodes the clip afresh for each test, once the offscreen context is known to
 * work. Sound goes from the decoder to a tap, which raises one atomic peak that Loudest reads and
 * clears. The tests open the medium and wait for an event before they ask about tracks or text, as
 * both depend on an open medium.
 */
#include "Clips.h"
#include "VideoScene.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

using namespace Platform;
using namespace std::chrono_literals;
using Kind = VideoEventType;

namespace {

// A video with two sound tracks, a silent one first and a tone second, and subtitles beside it; its sound
// reaches a tap that keeps the loudest sample it heard since it was last asked.
class VideoTracksTest : public ::testing::Test {
protected:
    // Settings only stores the pointer in the tap, so passing this before the later members are
    // initialised reads none of them.
    VideoTracksTest() : scene(Settings(this)) {}

    void SetUp() override {
        ASSERT_EQ(scene.Error(), "") << "no offscreen GLES 3 context";
        Clips::Run("videotestsrc num-buffers=60 ! video/x-raw,width=64,height=48,framerate=20/1 ! x264enc "
                   "speed-preset=ultrafast ! mux. audiotestsrc wave=silence num-buffers=130 ! avenc_aac ! mux. "
                   "audiotestsrc wave=sine volume=0.5 num-buffers=130 ! avenc_aac ! mp4mux name=mux ! filesink "
                   "location=\"" +
                   (folder / "tracks.mp4").string() + "\"");
    }

    static VideoDecoderSettings Settings(VideoTracksTest* self) {
        VideoDecoderSettings settings;
        // Samples of 3, -7 and 5 raise the peak to 7; widening to int lets -32768 count as 32768.
        settings.soundTap = [self](SoundBlock block) {
            int loudest = 0;
            for (const std::int16_t sample : block.samples) loudest = std::max(loudest, std::abs(int(sample)));
            self->_loudest = std::max(self->_loudest.load(), loudest);
        };
        return settings;
    }

    // The loudest sample heard since the last call.
    int Loudest() { return _loudest.exchange(0); }

    TemporaryFolder folder;
    VideoScene scene;

private:
    std::atomic<int> _loudest = 0;
};

TEST_F(VideoTracksTest, TheChosenSoundTrackIsTheOneHeard) {
    ASSERT_TRUE(scene.Decoder().Open((folder / "tracks.mp4").string(), OpenPlay::AtOnce));
    ASSERT_TRUE(scene.UntilReceived(Kind::Started));
    ASSERT_EQ(scene.Decoder().AudioTracks().size(), 2u);
    EXPECT_NE(scene.Decoder().AudioTracks()[0].id, scene.Decoder().AudioTracks()[1].id);
    EXPECT_EQ(scene.Decoder().ActiveAudioTrack(), 0);
    scene.RunFor(400ms);
    EXPECT_LT(Loudest(), 100) << "the first track is silent";

    scene.Decoder().SetAudioTrack(1);
    EXPECT_EQ(scene.Decoder().ActiveAudioTrack(), 1);
    // Throws away the peak gathered before the switch, so that the wait below judges fresh sound.
    Loudest();
    EXPECT_TRUE(scene.Until([&] { return Loudest() > 5000; }, 2s)) << "the tone of the second is heard";
    // With two tracks the valid indices are 0 and 1, so these try one step beyond either end.
    scene.Decoder().SetAudioTrack(2);
    scene.Decoder().SetAudioTrack(-1);
    EXPECT_EQ(scene.Decoder().ActiveAudioTrack(), 1) << "no track beyond the list";
}

TEST_F(VideoTracksTest, SubtitlesFollowThePositionAndGoWithTheMedium) {
    std::ofstream(folder / "text.srt") << "1\n00:00:00,000 --> 00:00:00,800\nfirst\n\n"
                                          "2\n00:00:01,500 --> 00:00:02,200\n<i>second</i> & line\n\n";
    // The subtitle file is already written, so a missing file cannot be the cause of this refusal.
    EXPECT_FALSE(scene.Decoder().EnableSubtitles((folder / "text.srt").string())) << "no medium open";
    ASSERT_TRUE(scene.Decoder().Open((folder / "tracks.mp4").string(), OpenPlay::Paused));
    ASSERT_TRUE(scene.UntilReceived(Kind::FirstFrameReady));
    EXPECT_FALSE(scene.Decoder().EnableSubtitles((folder / "absent.srt").string()));
    ASSERT_TRUE(scene.Decoder().EnableSubtitles((folder / "text.srt").string()));
    ASSERT_TRUE(scene.UntilReceived(Kind::TextTracksChanged));
    struct Case {
        double seconds;
        const char* text;
    };
    // The first cue covers 0.4, the gap from 0.8 to 1.5 covers 1.1, the second cue covers 1.8 with
    // its italic tags removed, and 2.5 lies past both cues but inside the clip of 60 / 20 = 3
    // seconds.
    for (const Case& at : {Case{0.4, "first"}, Case{1.1, ""}, Case{1.8, "second & line"}, Case{2.5, ""}}) {
        SCOPED_TRACE(at.seconds);
        scene.events.clear();
        scene.Decoder().Seek(at.seconds, SeekAccuracy::Exact);
        ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking));
        EXPECT_EQ(scene.Decoder().SubtitleText(), at.text);
    }
    // Back into the first cue: at 2.5 the text is empty anyway, and disabling there would show
    // nothing.
    scene.Decoder().Seek(0.4, SeekAccuracy::Exact);
    ASSERT_TRUE(scene.UntilReceived(Kind::FinishedSeeking));
    scene.events.clear();
    scene.Decoder().DisableSubtitles();
    // Asked before waiting for the event: the text must be gone as soon as the call returns.
    EXPECT_EQ(scene.Decoder().SubtitleText(), "");
    EXPECT_TRUE(scene.UntilReceived(Kind::TextTracksChanged, 2s));

    ASSERT_TRUE(scene.Decoder().EnableSubtitles((folder / "text.srt").string()));
    ASSERT_TRUE(scene.UntilReceived(Kind::TextTracksChanged));
    scene.Decoder().Close();
    EXPECT_EQ(scene.Decoder().SubtitleText(), "") << "they go with the medium";
}

} // namespace

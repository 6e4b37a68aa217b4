/*
 * Drives the theater through whole shows and checks them from outside: the journal of signals, the
 * state of the models and that of the players. A test makes a medium current with Show, or sends
 * an event as the interface would, and then runs frames until the awaited entry or state comes
 * about. Beyond the plain opening of each kind of medium, the tests cover failures and how they
 * are sorted, switches of quality, exact seeks, what one medium may leave for the next, and a
 * sound track separate from its video. Many expectations follow directly on a Show or an Emit
 * without a frame between them, and so also fix what has to happen at once.
 */
#include "PlaybackScene.h"

#include "ClipServer.h"
#include "Clips.h"

#include "core/events/NavigationEvents.h"
#include "core/events/PlayerEvents.h"
#include "framework/context/RootContext.h"
#include "platform/render/GraphicsLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

using namespace std::chrono_literals;
using Vesk::Data::MediaType;
using Strings = std::vector<std::string>;

namespace {

// Sends on the same root bus the mediator listens to. Tests read the effect on the next line, so
// the handlers are relied on to have run when this returns.
template <class T> void Emit(const T& signal) {
    Wendle::GetRootContext().GetInjector()->Get<Wendle::Signals::EventBus>()->Dispatch(signal);
}

class TheaterTest : public PlaybackScene {
protected:
    // Searches the whole journal, not just what is new. An entry left from an earlier show would
    // satisfy it after a single frame, so tests clear the journal before they wait for the same
    // word again.
    bool UntilJournalHas(const std::string& entry, std::chrono::milliseconds limit = 20s) {
        return FramesUntil([&] { return std::find(journal.begin(), journal.end(), entry) != journal.end(); }, limit);
    }
};

TEST_F(TheaterTest, EachKindOfMediumOpensWithItsSizeThenSuccessThenStart) {
    struct Case {
        const char* name;
        MediaType type;
        std::string url;
        Strings opened;
    };
    // In the remote cases the comma expression first makes the file, drops its path and yields the
    // URL, so the file is there before the server is asked for it.
    const Case cases[] = {
        // Each reports its size once for the player's own event and once more at content-ready.
        {"local video", MediaType::Video, Clip("clip.mp4", 1), {"size 64x48", "size 64x48", "success", "started"}},
        {"remote video",
         MediaType::Video,
         (Clip("clip.mp4", 1), Served("clip.mp4")),
         {"size 64x48", "size 64x48", "success", "started"}},
        {"local photo",
         MediaType::Image,
         Picture("photo.png", 40, 30),
         {"size 40x30", "size 40x30", "success", "started"}},
        {"remote photo",
         MediaType::Image,
         (Picture("remote.png", 24, 12), Served("remote.png")),
         {"size 24x12", "size 24x12", "success", "started"}},
    };
    for (const Case& medium : cases) {
        SCOPED_TRACE(medium.name);
        journal.clear();
        Show(Medium(medium.type, {{medium.url}}));
        // No frame has run since Show: the display and the loading state have to change at once,
        // not when the medium is ready.
        EXPECT_TRUE(displayModel->IsDisplayEnabled);
        EXPECT_TRUE(theaterModel->IsPlaybackLoading());
        ASSERT_TRUE(UntilJournalHas("started")) << testing::PrintToString(journal);
        EXPECT_EQ(journal, medium.opened);
        EXPECT_FALSE(theaterModel->IsPlaybackLoading());
        // Takes the width from the first entry: "size 64x48" without its first five characters is
        // "64x48", and stoi stops at the x, giving 64.
        EXPECT_EQ(playerModel->FrameWidth, std::stoi(medium.opened[0].substr(5)));
        if (medium.type == MediaType::Image) {
            ASSERT_TRUE(photoPlayer->MediaTexture());
            EXPECT_TRUE(FramesUntil([&] { return playerModel->IsPlaying && !playerModel->IsLoading; }));
            // A photo has no end to wait for, so the checks of duration and finish below are for
            // videos only.
            continue;
        }
        EXPECT_TRUE(FramesUntil([&] { return playerModel->IsPlaying && playerModel->CurrentTimeMs > 0; }));
        ASSERT_TRUE(UntilJournalHas("finished"));
        EXPECT_EQ(Strings(journal.end() - 2, journal.end()), (Strings{"ended", "finished"}));
        EXPECT_NEAR(playerModel->DurationMs, 1000, 150);
        EXPECT_TRUE(FramesUntil([&] { return !playerModel->IsPlaying; })) << "paused at the start after the end";
    }
}

TEST_F(TheaterTest, FailuresAreSortedAndEndTheShow) {
    // Writes a file into the test's folder and returns its path. The temporary stream is closed by
    // the end of its statement, so the content is on disk before a player opens it.
    const auto write = [&](const char* name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };
    const std::string words = write("words.mp4", "only words, no frames");
    write("notes.txt", "no picture");
    struct Case {
        const char* name;
        MediaType type;
        std::string url;
        const char* errorType;
        std::string before = {}; // a photo shown first
    };
    const Case cases[] = {
        {"missing file", MediaType::Video, (folder / "missing.mp4").string(), "FileNotFound"},
        {"missing file URL", MediaType::Video, "file://" + (folder / "missing.mp4").string(), "FileNotFound"},
        {"sound as a video", MediaType::Video, Sound("sound.m4a", 1), "FormatNotSupported"},
        {"unreadable", MediaType::Video, words, "Generic"},
        // The file is there: a file URL is not taken for a missing path.
        {"unreadable file URL", MediaType::Video, "file://" + words, "Generic"},
        {"remote not found", MediaType::Video, Served("absent.mp4"), "Generic"},
        {"missing photo", MediaType::Image, (folder / "missing.png").string(), "FileNotFound"},
        {"remote text as a photo", MediaType::Image, Served("notes.txt"), "Generic"},
        // The size of the photo before has no part in the failure of this one.
        {"remote photo not found after a large one", MediaType::Image, Served("absent.png"), "Generic",
         Picture("large.png", 4000, 3000)},
    };
    for (const Case& medium : cases) {
        SCOPED_TRACE(medium.name);
        if (!medium.before.empty()) {
            Show(Medium(MediaType::Image, {{medium.before}}));
            ASSERT_TRUE(UntilJournalHas("started"));
        }
        // Cleared only after the earlier photo has started, so its entries do not mix with those
        // of the failure.
        journal.clear();
        // The medium has a second source with the same URL, yet the journal below holds a single
        // failure: the show ends there instead of moving on to the next source.
        auto shown = Medium(medium.type, {{medium.url}, {medium.url}});
        Show(shown);
        const std::string error = std::string("error ") + medium.errorType;
        ASSERT_TRUE(UntilJournalHas(error)) << testing::PrintToString(journal);
        // The mediator ends the show in its handler of the failure, which runs before the test's.
        EXPECT_EQ(journal, (Strings{"cleared", std::string("failed ") + medium.errorType, error}));
        EXPECT_FALSE(playerModel->HasMedia());
        EXPECT_FALSE(displayModel->IsDisplayEnabled);
        EXPECT_FALSE(theaterModel->IsPlaybackLoading());
        EXPECT_TRUE((*shown.sources)[0].error) << "the source is marked in the shared sources";
        EXPECT_FALSE(theater->HasValidMediaSource());
        // Frames after the failure would bring out a late result of the closed open, which could
        // set the model back to loading.
        FramesFor(100ms);
        EXPECT_FALSE(playerModel->IsLoading) << "an open closed from inside is no show";
    }

    // A video wider than the graphics can show fails for its size.
    const int tooWide = Platform::GraphicsLimits::Get().maxTextureSize + 8;
    // A single frame, 16 pixels high, keeps the file small while its width is 8 pixels over what
    // the graphics report as their limit.
    Clips::Run("videotestsrc num-buffers=1 ! video/x-raw,format=I420,width=" + std::to_string(tooWide) +
               ",height=16 ! jpegenc ! matroskamux ! filesink location=\"" + (folder / "too-wide.mkv").string() + "\"");
    journal.clear();
    Show(Medium(MediaType::Video, {{(folder / "too-wide.mkv").string()}}));
    ASSERT_TRUE(UntilJournalHas("error ResolutionTooHigh")) << testing::PrintToString(journal);

    // A failure of a picture of 3840 pixels or more, wide or high, is put down to its size.
    Clips::Run("videotestsrc num-buffers=20 ! video/x-raw,format=I420,width=3840,height=16,framerate=20/1 ! jpegenc ! "
               "matroskamux ! filesink location=\"" +
               (folder / "wide.mkv").string() + "\"");
    Show(Medium(MediaType::Video, {{(folder / "wide.mkv").string()}}));
    // The wide video has to be playing here, because the sorting below depends on the size of the
    // current picture: the same LoadFailed is Generic for a missing remote photo above.
    ASSERT_TRUE(UntilJournalHas("started"));
    using MultiMediaPlayer::Error;
    using MultiMediaPlayer::PlaybackErrorType;
    EXPECT_EQ(theater->CategorizeError(Error::LoadFailed), PlaybackErrorType::ResolutionTooHigh);
    EXPECT_EQ(theater->CategorizeError(Error::DecodeFailed), PlaybackErrorType::ResolutionTooHigh);
    EXPECT_EQ(theater->CategorizeError(Error::None), PlaybackErrorType::Generic);

    journal.clear();
    Show(Medium(MediaType::Video, {}));
    // Read without running a frame: with nothing to open, the failure comes during Show itself. No
    // "error" entry follows, unlike the failures of a source.
    EXPECT_EQ(journal, (Strings{"cleared", "failed FileNotFound"})) << "a medium without sources";
}

// Plays damaged or missing files one after another in the same scene, with a good clip after each.
// What is checked is less the failure itself than that it leaves nothing behind.
TEST_F(TheaterTest, BrokenMediaEndInPlaybackOrTheirErrorAndTheNextMediumPlays) {
    const std::string good = Clip("good.mp4", 2);
    std::ifstream input(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), {});
    const auto write = [&](const char* name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };
    std::string noise(100000, '\0');
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (char& byte : noise) byte = static_cast<char>(random());
    ClipServer server;
    struct Case {
        const char* name;
        std::string url;
        Strings endings; // any of them will do
    };
    // With ranges, a client can ask for what is missing after the cut, so the clip has to play to
    // its end. Without them, it may either finish or fail, but it must not hang.
    const Case cases[] = {
        {"missing", (folder / "missing.mp4").string(), {"error FileNotFound"}},
        {"empty", write("empty.mp4", ""), {"error Generic"}},
        // The index is written last, so the first half has none.
        {"truncated", write("truncated.mp4", bytes.substr(0, bytes.size() / 2)), {"error Generic"}},
        {"random", write("random.mp4", noise), {"error Generic"}},
        {"sound only", Sound("sound.m4a", 1), {"error FormatNotSupported"}},
        {"not found", Served("absent.mp4"), {"error Generic"}},
        {"cut, with ranges", server.Serve(good, {.cutAtFraction = 0.5}), {"finished"}},
        {"cut, without ranges",
         server.Serve(good, {.ranges = false, .cutAtFraction = 0.5}),
         {"finished", "error Generic"}},
    };
    for (const Case& medium : cases) {
        SCOPED_TRACE(medium.name);
        journal.clear();
        Show(Medium(MediaType::Video, {{medium.url}}));
        const auto ended = [&] {
            return std::any_of(medium.endings.begin(), medium.endings.end(), [&](const std::string& ending) {
                return std::find(journal.begin(), journal.end(), ending) != journal.end();
            });
        };
        // Waiting for any of the permitted endings also catches a show that never ends, which runs
        // into the limit.
        ASSERT_TRUE(FramesUntil(ended, 15s)) << testing::PrintToString(journal);
        EXPECT_FALSE(theaterModel->IsPlaybackLoading());

        // And the next medium plays as if nothing had been.
        journal.clear();
        Show(Medium(MediaType::Video, {{good}}));
        ASSERT_TRUE(UntilJournalHas("started")) << testing::PrintToString(journal);
        // The whole journal is compared, so a late signal from the broken medium before this start
        // would show as an extra entry.
        EXPECT_EQ(journal, (Strings{"size 64x48", "size 64x48", "success", "started"}));
        EXPECT_TRUE(FramesUntil([&] { return playerModel->IsPlaying && playerModel->CurrentTimeMs > 100; }, 5s));
    }
}

TEST_F(TheaterTest, AQualitySwitchResumesWhereTheLastSourceWas) {
    const std::string clip = Clip("long.mp4", 4);
    // A copy under another name gives the second source a URL of its own with the same content, so
    // positions in both can be compared.
    std::filesystem::copy_file(clip, folder / "other.mp4");
    Show(Medium(MediaType::Video, {{clip, {}, 2000}, {(folder / "other.mp4").string(), {}, 1000}}));
    ASSERT_TRUE(UntilJournalHas("started"));
    // Plays well past the start, so that a position lost in the switch and begun again at 0 cannot
    // be mistaken for a kept one.
    ASSERT_TRUE(FramesUntil([&] { return theater->CurrentTimeMs() > 1200; }));
    journal.clear();
    Emit(Vesk::Events::SelectMediaQuality{1});
    EXPECT_EQ(playerModel->CurrentQualityLevel(), 1);
    // Read straight after the switch: the position has to be stored when the event is handled,
    // before the new source has opened and while the old position is still known.
    const float kept = theater->PendingSeekMs;
    EXPECT_GT(kept, 1200);
    // A second switch while the first source still opens keeps the position of the first.
    Emit(Vesk::Events::SelectMediaQuality{0});
    EXPECT_FLOAT_EQ(theater->PendingSeekMs, kept);
    ASSERT_TRUE(UntilJournalHas("started"));
    // Once the show has started, the stored position is used up; left standing, it could be
    // applied a second time.
    EXPECT_FLOAT_EQ(theater->PendingSeekMs, 0);
    ASSERT_TRUE(FramesUntil([&] { return !theater->IsLoading(); }));
    EXPECT_NEAR(theater->CurrentTimeMs(), kept, 300);

    // A kept position belongs to its medium: neither a close nor a new medium takes it along.
    theater->PendingSeekMs = 1500;
    Emit(Vesk::Events::NavigateHome{});
    EXPECT_FLOAT_EQ(theater->PendingSeekMs, 0);
    theater->PendingSeekMs = 1500;
    Show(Medium(MediaType::Video, {{clip}}));
    EXPECT_FLOAT_EQ(theater->PendingSeekMs, 0);
}

TEST_F(TheaterTest, ExactSeeksAndAQualitySwitchLandOnTheFrameTheyMean) {
    // Forty frames at ten a second, each its own grey, a key frame every tenth; a second source, the same.
    Clips::FrameClip clip;
    // Forty frames at ten a second make 4 seconds, so frame n is shown from n × 100 ms to (n + 1)
    // × 100 ms.
    clip.frames = 40;
    Clips::MakeFrames(folder / "greys.mp4", clip, [](int index, int, int) {
        return Clips::Yuv{Clips::GreyOfFrame(index), 128, 128};
    });
    std::filesystem::copy_file(folder / "greys.mp4", folder / "other.mp4");
    // The number of the newest frame the decoder gave, read from its grey.
    unsigned long serial = 0;
    int shown = -1;
    // Reads the pixel in the middle of the brightness plane; rows are stepped by stride, which may
    // be larger than the width. Neighbouring frames lie 6 levels of grey apart, so a value 102
    // above that of frame 0 gives 102 / 6 = 17. Rounding forgives an error of less than 3 levels
    // from the encoding. When there is no frame to take, the last number stays.
    const auto look = [&] {
        if (auto frame = videoPlayer->player->TakeFrame(serial)) {
            const Platform::VideoPlane& luma = frame->Plane(0);
            const int grey = luma.bytes[static_cast<size_t>(luma.height / 2 * luma.stride + luma.width / 2)];
            shown = static_cast<int>(std::lround((grey - Clips::GreyOfFrame(0)) / 6.0));
        }
    };
    // Looks at the decoder's frame before each check, so a condition on shown judges the present
    // picture and not that of the frame before.
    const auto until = [&](const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
        return FramesUntil([&] { return look(), condition(); }, limit);
    };
    Show(Medium(MediaType::Video,
                {{(folder / "greys.mp4").string(), {}, 2000}, {(folder / "other.mp4").string(), {}, 1000}}));
    ASSERT_TRUE(UntilJournalHas("started"));
    Emit(Vesk::Events::TogglePlayPause{});
    ASSERT_TRUE(until([&] { return videoPlayer->IsPaused(); }));

    // Between key frames, on one and at the end: each lands on its own frame, not the key frame before it.
    for (const int frame : {17, 3, 20, 38, 9}) {
        SCOPED_TRACE(frame);
        // The event takes a share of the duration. Aiming at the middle of a frame keeps rounding
        // from reaching its neighbour: frame 17 means 1750 ms, or 0.4375 of 4000 ms.
        Emit(Vesk::Events::SeekTo{(frame * 100.0f + 50) / theater->DurationMs()});
        EXPECT_TRUE(theater->IsLoading());
        ASSERT_TRUE(until([&] { return !theater->IsLoading() && shown == frame; }, 3s)) << "shows " << shown;
        FramesFor(100ms);
        // FramesFor does not look at the decoder, so a frame that came in the meantime is taken
        // here.
        look();
        EXPECT_EQ(shown, frame) << "and stays there while paused";
        // The position may be anywhere within the frame: for frame 17 the range is 1699 to 1801
        // ms, its start and end with one millisecond to spare.
        EXPECT_NEAR(playerModel->CurrentTimeMs, frame * 100 + 50, 51);
    }

    // A quality switch while playing goes on from where the last source was, and plays.
    Emit(Vesk::Events::SeekTo{0.25f});
    Emit(Vesk::Events::TogglePlayPause{});
    ASSERT_TRUE(until([&] { return playerModel->IsPlaying && theater->CurrentTimeMs() > 1500; }));
    journal.clear();
    Emit(Vesk::Events::SelectMediaQuality{1});
    const float kept = theater->PendingSeekMs;
    ASSERT_TRUE(until([&] { return theater->HasValidMediaSource() && !theater->IsLoading() && shown >= 0; }));
    // Forgets the number read so far, which may still come from the old source, so that the next
    // wait ends only with a newly taken frame.
    shown = -1;
    ASSERT_TRUE(until([&] { return shown >= 0; }));
    // A kept position of 1600 ms belongs to frame 16. Two frames of room are left because the
    // video is already playing when its frame is read.
    EXPECT_NEAR(shown, kept / 100, 2) << "kept " << kept;
    EXPECT_TRUE(until([&] { return playerModel->IsPlaying && shown > kept / 100 + 2; }));
}

// Opens a second and a third medium on top of a running one and checks that the sound track, its
// sync and a seek under way are dropped with the medium they belong to.
TEST_F(TheaterTest, AnOpenStartsFromNothingTheLastMediumLeft) {
    const std::string video = Clip("long.mp4", 4);
    const std::string sound = Sound("sound.m4a", 4);
    Show(Medium(MediaType::Video, {{video, sound}}));
    ASSERT_TRUE(UntilJournalHas("started"));
    ASSERT_TRUE(FramesUntil([&] { return audioPlayer->IsPlaying(); }));
    EXPECT_TRUE(audioSync->Enabled());

    // A seek under way when the next medium opens does not hold that one in loading.
    Emit(Vesk::Events::SeekTo{0.5f});
    // The seek has to be caught in progress; had it already ended, the next open would have
    // nothing to clear away.
    ASSERT_TRUE(FramesUntil([&] { return videoPlayer->IsSeeking(); }, 2s));
    journal.clear();
    Show(Medium(MediaType::Video, {{Clip("clip.mp4", 1)}}));
    EXPECT_FALSE(audioSync->Enabled()) << "the old sync is off";
    EXPECT_EQ(audioPlayer->player->State(), Platform::VideoPlayState::Closed) << "no old sound goes on";
    ASSERT_TRUE(UntilJournalHas("started"));
    EXPECT_TRUE(FramesUntil([&] { return !playerModel->IsLoading && playerModel->IsPlaying; }, 3s));

    Show(Medium(MediaType::Image, {{Picture("photo.png", 8, 8)}}));
    // The photo takes over from the video at once: the decoder is closed and its object switched
    // off before any frame has run.
    EXPECT_EQ(videoPlayer->player->State(), Platform::VideoPlayState::Closed);
    EXPECT_FALSE(videoPlayer->Object().ActiveSelf());
    EXPECT_TRUE(photoPlayer->Object().ActiveSelf());
}

TEST_F(TheaterTest, ASeparateSoundTrackNeitherEndsTheShowEarlyNorHidesItsFailure) {
    const std::string video = Clip("video.mp4", 2);
    // The sound lasts about one second and the picture two, so the sound track reaches its end in
    // the middle of the show.
    Show(Medium(MediaType::Video, {{video, Sound("short.m4a", 1)}}));
    ASSERT_TRUE(UntilJournalHas("started"));
    // Taken just after the start was seen, so slightly less than the clip's 2 seconds remain; the
    // limit of 1700 ms below leaves room for that and still lies well beyond the end of the sound.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(FramesUntil([&] { return audioPlayer->IsFinished(); }, 5s));
    // The picture plays on, and the sound track, asked each frame to catch up with it, stays at its end.
    EXPECT_FALSE(FramesUntil([&] { return !audioPlayer->IsFinished() || audioPlayer->IsSeeking(); }, 300ms));
    ASSERT_TRUE(UntilJournalHas("finished", 10s)) << testing::PrintToString(journal);
    EXPECT_GT(std::chrono::steady_clock::now() - started, 1700ms) << "the show lasts as long as its picture";
    EXPECT_TRUE(videoPlayer->IsFinished() || videoPlayer->IsPaused());

    journal.clear();
    // The picture is sound and could play alone, but a sound track that cannot be fetched fails
    // the whole show.
    Show(Medium(MediaType::Video, {{video, Served("absent.m4a")}}));
    ASSERT_TRUE(UntilJournalHas("error Generic")) << testing::PrintToString(journal);
    EXPECT_FALSE(playerModel->HasMedia());
    EXPECT_EQ(audioPlayer->player->State(), Platform::VideoPlayState::Closed);
}

TEST_F(TheaterTest, ASeparateSoundTrackFollowsItsVideoThroughSeeksPausesAndAReplay) {
    const std::string video = Clip("long.mp4", 3);
    const std::string sound = Sound("sound.m4a", 3);
    Show(Medium(MediaType::Video, {{video, sound}}));
    using State = MultiMediaPlayer::PlaybackSync::State;
    // In step means more than close positions: the sync has to be in its playing state, and the
    // sound player has to run unmuted, since a muted or halted track could still be within 60 ms
    // by chance.
    const auto inStep = [&] {
        return audioSync->GetState() == State::Playing && audioPlayer->IsPlaying() && !audioPlayer->IsMuted() &&
               std::abs(videoPlayer->GetCurrentTimeMs() - audioPlayer->GetCurrentTimeMs()) <= 60;
    };
    ASSERT_TRUE(UntilJournalHas("started"));
    EXPECT_EQ(journal, (Strings{"size 64x48", "size 64x48", "success", "started"}))
        << "the sound track reports no early success";
    ASSERT_TRUE(FramesUntil(inStep, 5s));

    Emit(Vesk::Events::SeekTo{0.5f});
    // Half of 3 seconds is 1500 ms, so the second condition makes sure that the pair is judged
    // after the jump and not just before it.
    ASSERT_TRUE(FramesUntil([&] { return inStep() && videoPlayer->GetCurrentTimeMs() > 1500; }, 5s));

    Emit(Vesk::Events::TogglePlayPause{});
    ASSERT_TRUE(FramesUntil([&] { return audioSync->GetState() == State::Paused && audioPlayer->IsPaused(); }, 3s));
    // The sync goes on being updated during these frames, and differing positions must not lead it
    // to start either player again.
    FramesFor(300ms);
    EXPECT_TRUE(videoPlayer->IsPaused()) << "the sync does not restart a paused pair";
    EXPECT_TRUE(audioPlayer->IsPaused());
    Emit(Vesk::Events::TogglePlayPause{});
    ASSERT_TRUE(FramesUntil(inStep, 5s));

    ASSERT_TRUE(UntilJournalHas("finished", 5s));
    // Leaves time for what follows the end of a show before the replay is asked for.
    FramesFor(200ms);
    Emit(Vesk::Events::TogglePlayPause{});
    // A position beyond 200 ms shows that both really run again, and are not merely standing
    // together at the start.
    EXPECT_TRUE(FramesUntil([&] { return inStep() && videoPlayer->GetCurrentTimeMs() > 200; }, 5s))
        << "a replay after the end has its sound";
}

} // namespace

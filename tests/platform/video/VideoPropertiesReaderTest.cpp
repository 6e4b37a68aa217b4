/*
 * Checks the width, height, rotation and duration read from video files that the tests generate,
 * and the refusal of files that hold no readable video. ReadNow answers on the calling thread and
 * throws VideoPropertiesError, while Read gives a future whose answer normally arrives as the main
 * thread runs its queue. ReadAhead starts a read whose answer, or failure, is kept for the next
 * Read of the same file and is then used up. The tests of the last two therefore depend on exactly
 * when the main thread is pumped.
 */
#include "platform/video/VideoPropertiesReader.h"
#include "platform/video/VideoPropertiesError.h"

#include "Clips.h"
#include "MainThreadWait.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Platform;

namespace {

TEST(VideoPropertiesReader, ReadsFrameSizeRotationAndDurationFromTheFile) {
    TemporaryFolder folder;
    for (const int degrees : {0, 90, 180, 270}) {
        SCOPED_TRACE(degrees);
        const auto file = folder / ("clip" + std::to_string(degrees) + ".mov");
        // Twenty frames give the 2 s checked below, so the clip runs at ten a second. The rotation
        // is set on the finished file, which leaves the stored frames at 64 by 48.
        VideoFixtures::MakeVideo(file, 64, 48, 20);
        VideoFixtures::SetRotation(file, degrees);
        const VideoProperties properties = VideoPropertiesReader::ReadNow(file);
        EXPECT_EQ(properties.width, 64); // the stored frames, whatever the rotation
        EXPECT_EQ(properties.height, 48);
        EXPECT_EQ(properties.rotationDegrees, static_cast<float>(degrees));
        EXPECT_NEAR(properties.durationSeconds, 2.0, 0.15);
    }
}

// Turns the frame size out of a Matroska file's track header into filler that readers skip, as some writers
// leave it out: only the decoder then knows the size.
void DropMatroskaFrameSize(const std::filesystem::path& file, int width, int height) {
    // Works on a plain byte pattern, so it needs a width and height that each fit in one byte, and
    // a file small enough to hold in memory.
    std::ifstream input(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // Closed before the same path is opened again and truncated below.
    input.close();
    // PixelWidth and PixelHeight, each one byte long, as the muxer writes them for a small picture.
    const std::string size{'\xB0', '\x81', static_cast<char>(width), '\xBA', '\x81', static_cast<char>(height)};
    // For 96 by 64 the pattern is B0 81 60 BA 81 40.
    const auto at = bytes.find(size);
    ASSERT_NE(at, std::string::npos);
    // Only the two element IDs change, giving EC 81 60 EC 81 40. The lengths and the total size
    // stay as they were, so the elements around them remain valid.
    bytes[at] = bytes[at + 3] = '\xEC'; // an element of no meaning
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(VideoPropertiesReader, ReadsTheSizeAndLengthOfEachContainerAndCodec) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> elements;
        const char* encodeAndMux;
        const char* sound; // encoder, when the clip has a sound track; it goes in first
    };
    const Case cases[] = {
        {"clip.mp4", {"x264enc", "avenc_aac"}, "x264enc speed-preset=ultrafast ! mp4mux name=mux", "avenc_aac"},
        {"clip.avi", {"avenc_mpeg4"}, "avenc_mpeg4 ! avimux name=mux", nullptr},
        {"clip.flv", {"x264enc"}, "x264enc speed-preset=ultrafast ! flvmux name=mux", nullptr},
        {"clip.wmv", {"avenc_wmv2"}, "avenc_wmv2 ! asfmux name=mux", nullptr},
        {"clip.webm", {"vp9enc", "opusenc"}, "vp9enc deadline=1 cpu-used=8 ! webmmux name=mux", "opusenc"},
        {"sizeless.webm", {"vp8enc", "vorbisenc"}, "vp8enc deadline=1 ! webmmux name=mux", "vorbisenc"},
    };
    TemporaryFolder folder;
    for (const Case& clip : cases) {
        // A missing plug-in skips the case instead of failing it.
        if (!Clips::Have(clip.elements)) continue; // this machine cannot make it
        SCOPED_TRACE(clip.name);
        const auto file = folder / clip.name;
        // The sound branch ends in "mux.", which links it to the element of that name further on
        // in the description. For this reason each encodeAndMux has to name its muxer "mux".
        std::string description;
        if (clip.sound)
            description += std::string("audiotestsrc num-buffers=94 ! audioconvert ! ") + clip.sound + " ! mux. ";
        description += "videotestsrc num-buffers=20 ! video/x-raw,width=96,height=64,framerate=10/1 ! " +
                       std::string(clip.encodeAndMux) + " ! filesink location=\"" + file.string() + "\"";
        Clips::Run(description);
        if (std::string_view(clip.name).starts_with("sizeless")) DropMatroskaFrameSize(file, 96, 64);
        const VideoProperties properties = VideoPropertiesReader::ReadNow(file);
        EXPECT_EQ(properties.width, 96);
        EXPECT_EQ(properties.height, 64);
        EXPECT_EQ(properties.rotationDegrees, 0.0f);
        // The picture lasts 2 s, but 94 buffers of 1024 samples last 2.18 s at 44100 samples a
        // second, so the tolerance must also take in a container length set by the sound.
        EXPECT_NEAR(properties.durationSeconds, 2.0, 0.25);
    }
}

TEST(VideoPropertiesReader, RefusesWhatIsNoVideo) {
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "notes.mp4", "only words, no frames");
    // The name promises a video, so the refusal has to come from the content.
    EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "notes.mp4"), VideoPropertiesError);
    // Sound alone, and a file cut off in its header.
    if (Clips::Have({"vorbisenc"})) {
        Clips::Run("audiotestsrc num-buffers=20 ! audioconvert ! vorbisenc ! oggmux ! filesink location=\"" +
                   (folder / "sound.ogg").string() + "\"");
        EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "sound.ogg"), VideoPropertiesError);
    }
    VideoFixtures::MakeVideo(folder / "whole.mov", 32, 16, 5);
    std::ifstream whole(folder / "whole.mov", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // Forty bytes are too few to hold the description of the tracks, so no size can be read.
    TemporaryFolder::WriteFile(folder / "cut.mov", bytes.substr(0, 40));
    EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "cut.mov"), VideoPropertiesError);
    // A file that does not exist fails with the same exception as one that cannot be read.
    EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "absent.mp4"), VideoPropertiesError);
}

TEST(VideoPropertiesReader, ReadsOffTheMainThreadAndAnswersOnIt) {
    TemporaryFolder folder;
    VideoFixtures::MakeVideo(folder / "clip.mov", 32, 16, 5);
    VideoFixtures::SetRotation(folder / "clip.mov", 90);
    // The path is taken by value, so the coroutine keeps its own copy while it is suspended. The
    // lambda captures nothing, so the coroutine does not depend on it staying alive.
    const auto read = [](std::filesystem::path file) -> Task<VideoProperties> {
        co_return co_await VideoPropertiesReader::Read(std::move(file));
    };
    auto task = read(folder / "clip.mov");
    // The answer is delivered on this thread, so blocking here without running the queue would
    // never see the task done.
    ASSERT_TRUE(PumpUntil([&] { return task.Done(); }));
    const VideoProperties properties = task.Result();
    EXPECT_EQ(properties.width, 32);
    EXPECT_EQ(properties.rotationDegrees, 90.0f);
}

TEST(VideoPropertiesReader, AReadAheadAnswersTheNextReadOfItsFileAtOnceAndOnlyThatOne) {
    TemporaryFolder folder;
    VideoFixtures::MakeVideo(folder / "ahead.mov", 32, 16, 5);
    VideoFixtures::SetRotation(folder / "ahead.mov", 90);
    VideoFixtures::MakeVideo(folder / "other.mov", 48, 16, 5);
    // The worker reads in order: once a later read has answered, the read ahead has ended.
    const auto settle = [](std::filesystem::path file) {
        // Which file is read does not matter, as long as it is not the one read ahead, whose
        // answer this would take.
        auto future = VideoPropertiesReader::Read(std::move(file));
        EXPECT_TRUE(PumpUntil([&] { return future.Done(); }));
    };

    VideoPropertiesReader::ReadAhead(folder / "ahead.mov");
    settle(folder / "other.mov");
    // Nothing may pump the main thread between this call and the check, or an ordinary read could
    // pass for a kept answer.
    auto ahead = VideoPropertiesReader::Read(folder / "ahead.mov");
    ASSERT_TRUE(ahead.Done()) << "answered at once, before the main thread runs its queue";
    // Awaiting a finished future does not suspend, so the task is done as soon as it is made, and
    // its Result gives the value or throws the failure.
    const auto read = [](Future<VideoProperties> future) -> Task<VideoProperties> { co_return co_await future; };
    auto task = read(std::move(ahead));
    ASSERT_TRUE(task.Done());
    EXPECT_EQ(task.Result().width, 32);
    EXPECT_EQ(task.Result().rotationDegrees, 90.0f);
    // The read above used up the kept answer, so this one starts afresh and cannot be done yet.
    EXPECT_FALSE(VideoPropertiesReader::Read(folder / "ahead.mov").Done()) << "the answer was taken";

    // A failed read ahead fails the read the same way; a read asked while one is under way takes its answer.
    VideoPropertiesReader::ReadAhead(folder / "absent.mov");
    settle(folder / "other.mov");
    auto absent = read(VideoPropertiesReader::Read(folder / "absent.mov"));
    ASSERT_TRUE(absent.Done());
    EXPECT_THROW((void)absent.Result(), VideoPropertiesError);
    // No settle this time: the read that follows may find this one still running, so its answer
    // needs pumping.
    VideoPropertiesReader::ReadAhead(folder / "other.mov");
    auto meanwhile = read(VideoPropertiesReader::Read(folder / "other.mov"));
    ASSERT_TRUE(PumpUntil([&] { return meanwhile.Done(); }));
    EXPECT_EQ(meanwhile.Result().width, 48);
}

TEST(VideoPropertiesReader, TakesTheTurnFromTheOrientationTag) {
    // The number is brought into one turn, so 450 gives 450 - 360 = 90. A flip adds nothing to the
    // angle, and a tag without a whole number after "rotate-" counts as 0.
    const std::pair<const char*, float> cases[] = {
        {"rotate-0", 0},      {"rotate-90", 90},  {"rotate-180", 180}, {"rotate-270", 270}, {"flip-rotate-90", 90},
        {"flip-rotate-0", 0}, {"rotate-450", 90}, {"rotate-", 0},      {"rotate-9x", 0},    {"sideways", 0},
    };
    for (const auto& [tag, degrees] : cases)
        EXPECT_EQ(VideoPropertiesReader::RotationFromOrientationTag(tag), degrees) << tag;
}

} // namespace

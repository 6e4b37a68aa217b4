#include "platform/video/VideoPropertiesReader.h"
#include "platform/video/VideoPropertiesError.h"

#include "MainThreadWait.h"
#include "TemporaryFolder.h"
#include "VideoFixtures.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(VideoPropertiesReader, ReadsFrameSizeRotationAndDurationFromTheFile) {
    TemporaryFolder folder;
    for (const int degrees : {0, 90, 180, 270}) {
        SCOPED_TRACE(degrees);
        const auto file = folder / ("clip" + std::to_string(degrees) + ".mov");
        VideoFixtures::MakeVideo(file, 64, 48, 20);
        VideoFixtures::SetRotation(file, degrees);
        const VideoProperties properties = VideoPropertiesReader::ReadNow(file);
        EXPECT_EQ(properties.width, 64); // the stored frames, whatever the rotation
        EXPECT_EQ(properties.height, 48);
        EXPECT_EQ(properties.rotationDegrees, static_cast<float>(degrees));
        EXPECT_NEAR(properties.durationSeconds, 2.0, 0.15);
    }
}

TEST(VideoPropertiesReader, RefusesWhatIsNoVideo) {
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "notes.mp4", "only words, no frames");
    EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "notes.mp4"), VideoPropertiesError);
    EXPECT_THROW((void)VideoPropertiesReader::ReadNow(folder / "absent.mp4"), VideoPropertiesError);
}

TEST(VideoPropertiesReader, ReadsOffTheMainThreadAndAnswersOnIt) {
    TemporaryFolder folder;
    VideoFixtures::MakeVideo(folder / "clip.mov", 32, 16, 5);
    VideoFixtures::SetRotation(folder / "clip.mov", 90);
    const auto read = [](std::filesystem::path file) -> Task<VideoProperties> {
        co_return co_await VideoPropertiesReader::Read(std::move(file));
    };
    auto task = read(folder / "clip.mov");
    ASSERT_TRUE(PumpUntil([&] { return task.Done(); }));
    const VideoProperties properties = task.Result();
    EXPECT_EQ(properties.width, 32);
    EXPECT_EQ(properties.rotationDegrees, 90.0f);
}

TEST(VideoPropertiesReader, TakesTheTurnFromTheOrientationTag) {
    const std::pair<const char*, float> cases[] = {
        {"rotate-0", 0},      {"rotate-90", 90},  {"rotate-180", 180}, {"rotate-270", 270}, {"flip-rotate-90", 90},
        {"flip-rotate-0", 0}, {"rotate-450", 90}, {"rotate-", 0},      {"rotate-9x", 0},    {"sideways", 0},
    };
    for (const auto& [tag, degrees] : cases)
        EXPECT_EQ(VideoPropertiesReader::RotationFromOrientationTag(tag), degrees) << tag;
}

} // namespace

/*
 * Checks the volume path in both directions: fractions written through the static API arrive as
 * device steps, and a service in the scene keeps the volume model and the device in agreement by
 * polling. The audio manager, the device and the volume model outlast a single test, so the tests
 * reset the fields they rely on, and the lookup test expects to start before any manager has been
 * found.
 */
#include "LogRecorder.h"
#include "StatusScene.h"

#include "status/volume/SystemVolumeAPI.h"
#include "status/volume/SystemVolumeService.h"

#include <cmath>

namespace {

using SystemVolumeTest = StatusScene;

// Needs a process in which no earlier call has found the manager or written a step, because a
// found manager is kept and the first read here must come back empty.
TEST_F(SystemVolumeTest, AudioManagerIsLookedUpUntilFoundThenKept) {
    auto& device = Device();
    device.hasAudioManager = false;
    LogRecorder log;
    EXPECT_EQ(SystemVolumeAPI::GetVolume(), std::nullopt);
    SystemVolumeAPI::SetVolume(0.5f, false);
    EXPECT_TRUE(device.writes.empty()) << "a write without a manager is dropped";
    EXPECT_TRUE(log.Contains("[AndroidNativeVolumeService] Could not read Audio Manager"));

    device.hasAudioManager = true;
    device.volumeStep = 5;
    ASSERT_TRUE(SystemVolumeAPI::GetVolume());
    EXPECT_FLOAT_EQ(*SystemVolumeAPI::GetVolume(), 5.0f / 15);
    EXPECT_TRUE(log.Contains("[AndroidNativeVolumeService] Android Audio Manager successfully set up"));
    // Taken after the success message, so any further line would mean a second lookup.
    const auto lines = log.lines.size();
    SystemVolumeAPI::GetVolume();
    EXPECT_EQ(log.lines.size(), lines) << "the manager is kept, and nothing more is logged";
}

TEST_F(SystemVolumeTest, FractionsBecomeWholeSteps) {
    struct Case {
        int steps;
        float volume;
        int expected;
    };
    // Fractions round down, so half of 15 steps is 7. 0.29f and 0.57f lie just below their decimal
    // values, and cutting the exact product would lose a step, giving 28 and 56. Volumes outside 0
    // to 1 are limited to the ends.
    const Case cases[] = {
        {15, 0.5f, 7}, {100, 0.29f, 29}, {100, 0.57f, 57}, {15, 1.7f, 15}, {15, -0.2f, 0}, {15, 1.0f, 15},
    };
    auto& device = Device();
    for (const auto& c : cases) {
        // The maximum changes between writes on the same kept manager, so it has to be read afresh
        // rather than remembered.
        device.maxVolume = c.steps;
        device.writes.clear();
        SystemVolumeAPI::SetVolume(c.volume, false);
        ASSERT_EQ(device.writes.size(), 1u);
        EXPECT_EQ(device.writes[0], c.expected) << c.volume << " of " << c.steps;
    }
    device.writes.clear();
    // NaN has no step to map to, so nothing is written, whereas out-of-range numbers are clamped.
    SystemVolumeAPI::SetVolume(NAN, true);
    EXPECT_TRUE(device.writes.empty());
    SystemVolumeAPI::SetVolume(1, true);
    EXPECT_EQ(device.flags.back(), AndroidNativeVolumeService::FLAGSHOWUI);
}

TEST_F(SystemVolumeTest, ModelAndDeviceFollowEachOtherWithoutEcho) {
    auto& device = Device();
    device.maxVolume = 15;
    device.volumeStep = 9;
    device.writes.clear();
    // Values are set before this line because the service takes the device's volume as it is
    // created.
    scene.CreateObject("Volume")->AddComponent<Vesk::Services::SystemVolumeService>();
    scene.Load();
    EXPECT_FLOAT_EQ(Volume().Volume(), 9.0f / 15) << "the device's volume is taken when the service is created";
    EXPECT_TRUE(device.writes.empty()) << "starting never changes the device";

    // The volume keys: the next poll brings the model along, and nothing is written back.
    device.volumeStep = 12;
    Frame(0.1);
    EXPECT_FLOAT_EQ(Volume().Volume(), 9.0f / 15) << "not before a quarter second";
    // 0.1 + 0.2 is 0.3 seconds, past the quarter-second poll.
    Frame(0.2);
    EXPECT_FLOAT_EQ(Volume().Volume(), 12.0f / 15);
    EXPECT_TRUE(device.writes.empty());

    // The slider: written at once, then snapped to the device's step by the next poll.
    Volume().SetVolume(0.5f);
    // 0.5 of 15 steps is 7.5, written as 7; the model moves to 7 / 15 only at the next poll, and
    // that correction must not cause another write.
    EXPECT_EQ(device.writes, std::vector<int>{7});
    Frame(0.15);
    Frame(0.15);
    EXPECT_NEAR(Volume().Volume(), 7.0f / 15, 1e-6);
    EXPECT_EQ(device.writes.size(), 1u);

    // Mute writes step 0, unmute the remembered level.
    Volume().SetMute(true);
    EXPECT_EQ(device.writes.back(), 0);
    // A poll passes while the device reads 0, and the remembered level must survive it for
    // unmuting to write 7 again.
    Frame(0.15);
    Frame(0.15);
    Volume().SetMute(false);
    EXPECT_EQ(device.writes.back(), 7);

    // A device that cannot be read, or has no steps, leaves the model alone.
    Frame(0.15);
    Frame(0.15);
    const float before = Volume().Volume();
    device.audioFails = true;
    Frame(0.15);
    Frame(0.15);
    EXPECT_FLOAT_EQ(Volume().Volume(), before);
    device.audioFails = false;
    device.maxVolume = 0;
    // The step changes as well, so a poll that ignored the zero maximum would disturb the model.
    device.volumeStep = 3;
    Frame(0.15);
    Frame(0.15);
    EXPECT_FLOAT_EQ(Volume().Volume(), before);
    // Gives the shared device a usable range again for later tests.
    device.maxVolume = 15;
}

} // namespace

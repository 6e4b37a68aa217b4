#include "SoundServer.h"

#include "platform/linux/device/PulseVolume.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(PulseVolumeTest, FollowsAndSetsTheOutputBothWays) {
    SoundServer server;
    ASSERT_EQ(server.Pactl("set-sink-volume silent 37%"), "");
    PulseVolume volume;
    // Starting changes nothing of the system's volume.
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return volume.Step() == 37; }));
    EXPECT_EQ(server.VolumePercent(), 37);

    volume.SetStep(29);
    EXPECT_EQ(volume.Step(), 29) << "a written step reads back at once";
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return server.VolumePercent() == 29; }));

    server.Pactl("set-sink-volume silent 64%");
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return volume.Step() == 64; }));

    // A muted output reads as 0, and a write above 0 unmutes it at that level.
    server.Pactl("set-sink-mute silent 1");
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return volume.Step() == 0; }));
    volume.SetStep(50);
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return !server.Muted() && server.VolumePercent() == 50; }));
    EXPECT_EQ(volume.Step(), 50);
}

TEST(PulseVolumeTest, OutlivesTheServerAndFollowsItsReturn) {
    SoundServer server;
    PulseVolume volume;
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return volume.Connected() && volume.Step(); }));
    server.Stop();
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return !volume.Connected(); }));
    // Without a server the written step is kept, so that the app's volume still works.
    volume.SetStep(12);
    EXPECT_EQ(volume.Step(), 12);
    ASSERT_TRUE(server.Start());
    server.Pactl("set-sink-volume silent 81%");
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return volume.Connected() && volume.Step() == 81; }));
    volume.SetStep(20);
    ASSERT_TRUE(SoundServer::WaitUntil([&] { return server.VolumePercent() == 20; }));
}

TEST(PulseVolumeTest, NoServerAtAll) {
    TemporaryFolder folder;
    setenv("PULSE_SERVER", ("unix:" + (folder.Path() / "none").string()).c_str(), 1);
    {
        PulseVolume volume;
        EXPECT_FALSE(volume.Connected());
        EXPECT_EQ(volume.Step(), std::nullopt) << "nothing is known until the app writes";
        volume.SetStep(140);
        EXPECT_EQ(volume.Step(), 100);
    }
    unsetenv("PULSE_SERVER");
}

} // namespace
} // namespace Platform

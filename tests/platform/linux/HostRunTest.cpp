#include "ResidentLibraries.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/linux/Host.h"
#include "platform/scene/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Platform;

namespace {

WindowParameters Offscreen() {
    WindowParameters parameters;
    parameters.logicalSize = {32, 32};
    parameters.target = DisplayTarget::Offscreen;
    return parameters;
}

class HostRunTest : public ::testing::Test {
protected:
    ~HostRunTest() override { Time::SetTargetFrameRate(60); }
};

TEST_F(HostRunTest, WorkPostedWhileTheLoopSleepsRunsAtOnce) {
    // At 2 frames a second the loop sleeps half a second between frames; the wake-up must cut that short.
    Time::SetTargetFrameRate(2);
    SteadyClock clock;
    Host host(clock, Offscreen());
    KeepLoadedLibrariesResident();
    host.GetScene().Load();
    double postedAt = 0, ranAt = 0;
    long frameOfFirstRun = 0;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        postedAt = clock.NowSeconds();
        MainThreadQueue::Instance().Post([&] {
            ranAt = clock.NowSeconds();
            frameOfFirstRun = Time::FrameCount();
            Scene::Current()->Quit();
        });
    });
    EXPECT_EQ(host.Run(), 0);
    worker.join();
    EXPECT_EQ(frameOfFirstRun, 2) << "the first frame ran at once, the second for the posted work";
    EXPECT_LT(ranAt - postedAt, 0.2);
}

TEST_F(HostRunTest, TicksAtTheTargetRateWhileNothingIsDrawn) {
    Time::SetTargetFrameRate(50);
    SteadyClock clock;
    Host host(clock, Offscreen());
    KeepLoadedLibrariesResident();
    host.SetDrawHook([](Extent) { return false; });
    host.GetScene().AddSystem(FramePhase::Update, [&] {
        if (Time::UnscaledTime() >= 0.5) host.GetScene().Quit();
    });
    host.GetScene().Load();
    EXPECT_EQ(host.Run(), 0);
    EXPECT_NEAR(static_cast<double>(Time::FrameCount()), 26, 3);
}

} // namespace

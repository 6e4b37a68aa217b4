#include "ClipServer.h"
#include "Clips.h"

#include "TemporaryFolder.h"

#include "platform/video/VideoSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

using namespace Platform;

namespace {

// Remote media stopped at any moment of their opening: while the request waits for its answer, while a slow
// body arrives, and after the server cut it short. Each is closed as the next opens, as by a user who taps one
// link after another, and two such users tap at once. A source that mishandles its connection as it stops
// takes the process down about once in a thousand such stops, so some runs of this one catch it.
TEST(VideoTeardownTest, RemoteMediaStoppedAtAnyMomentOfTheirOpeningLeaveTheProcessSound) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "clip.mp4";
    Clips::FrameClip clip;
    clip.width = 160;
    clip.height = 90;
    clip.frames = 30;
    clip.encodeAndMux = "x264enc key-int-max=10 speed-preset=ultrafast ! mp4mux faststart=true";
    Clips::MakeFrames(file, clip, [](int index, int, int) { return Clips::Yuv{Clips::GreyOfFrame(index), 128, 128}; });
    ClipServer server;
    const std::vector<std::string> addresses = {
        server.Serve(file, {}),
        server.Serve(file, {.answerDelaySeconds = 0.02}),
        server.Serve(file, {.cutAtFraction = 0.05}),
        server.Serve(file, {.bytesPerSecond = 20000}),
    };
    constexpr int Users = 2, Rounds = 250;
    std::vector<std::thread> users;
    for (int user = 0; user < Users; ++user)
        users.emplace_back([&, user] {
            std::mt19937 random(static_cast<unsigned>(user + 7));
            std::shared_ptr<VideoSession> open;
            for (int round = 0; round < Rounds; ++round) {
                std::string reason;
                const auto source = VideoSource::FromAddress(addresses[random() % addresses.size()], reason);
                if (!source) continue;
                if (open) open->Close();
                open =
                    VideoSession::Start({.source = *source, .playWhenReady = true}, [](SessionReport, VideoError) {});
                open->SetPlaying(true);
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 60000)(random)));
            }
            open->Close();
        });
    for (auto& user : users) user.join();

    // And the framework still opens a medium, from a server of its own: the first one's threads are still busy
    // with the answers of the media whose stopping is under way, which takes a while under a sanitizer.
    ClipServer quiet;
    std::string reason;
    const auto source = VideoSource::FromAddress(quiet.Serve(file, {}), reason);
    ASSERT_TRUE(source) << reason;
    std::atomic<bool> ready = false;
    const auto last = VideoSession::Start({.source = *source}, [&ready](SessionReport report, VideoError) {
        if (report == SessionReport::Ready) ready = true;
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    last->Close();
    EXPECT_TRUE(ready) << "a good medium no longer opens";
}

} // namespace

#include "ClipServer.h"
#include "Clips.h"

#include "TemporaryFolder.h"

#include "platform/video/MediaFramework.h"
#include "platform/video/VideoSession.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

using namespace Platform;

namespace {

// A short clip of plain grey frames, its index at the front so that it plays as it arrives.
std::filesystem::path MakeClip(const TemporaryFolder& folder) {
    const auto file = folder.Path() / "clip.mp4";
    Clips::FrameClip clip;
    clip.width = 160;
    clip.height = 90;
    clip.frames = 30;
    clip.encodeAndMux = "x264enc key-int-max=10 speed-preset=ultrafast ! mp4mux faststart=true";
    Clips::MakeFrames(file, clip, [](int index, int, int) { return Clips::Yuv{Clips::GreyOfFrame(index), 128, 128}; });
    return file;
}

// Remote media stopped at any moment of their opening: while the request waits for its answer, while a slow
// body arrives, and after the server cut it short. Each is closed as the next opens, as by a user who taps one
// link after another, and two such users tap at once. A source that mishandles its connection as it stops
// takes the process down about once in a thousand such stops, so some runs of this one catch it.
TEST(VideoTeardownTest, RemoteMediaStoppedAtAnyMomentOfTheirOpeningLeaveTheProcessSound) {
    TemporaryFolder folder;
    const auto file = MakeClip(folder);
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

// Holds up the media framework for a random moment, up to the limit, at each step in which a remote medium's
// buffer, the element that a source bin plugs behind its source, or one of its pads changes what it does, on
// whatever thread takes the step. Steps that overlap once in thousands of stops at full speed then overlap in
// many, as on a loaded phone. Nothing else changes: the framework runs as it does in the app.
class JitteredSourceBuffers {
public:
    explicit JitteredSourceBuffers(std::chrono::microseconds limit) : _limit(limit) {
        // Its lines are the framework's own points of interest; they are taken as steps, not printed.
        gst_debug_remove_log_function(gst_debug_log_default);
        gst_debug_add_log_function(&JitteredSourceBuffers::OnStep, this, nullptr);
        gst_debug_set_threshold_for_name("GST_PADS", GST_LEVEL_DEBUG);
        gst_debug_set_threshold_for_name("queue2", GST_LEVEL_DEBUG);
    }
    ~JitteredSourceBuffers() {
        gst_debug_unset_threshold_for_name("GST_PADS");
        gst_debug_unset_threshold_for_name("queue2");
        gst_debug_remove_log_function(&JitteredSourceBuffers::OnStep);
        gst_debug_add_log_function(gst_debug_log_default, nullptr, nullptr);
    }
    JitteredSourceBuffers(const JitteredSourceBuffers&) = delete;
    JitteredSourceBuffers& operator=(const JitteredSourceBuffers&) = delete;

    std::atomic<int> steps = 0; // held up so far

private:
    static bool MadeBy(GstObject* object, std::string_view name) {
        if (!object || !GST_IS_ELEMENT(object)) return false;
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(object));
        return factory && name == gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
    }
    static void OnStep(GstDebugCategory*, GstDebugLevel, const gchar*, const gchar*, gint, GObject* object,
                       GstDebugMessage*, gpointer self) {
        if (!object || !GST_IS_OBJECT(object)) return;
        GstObject* element = GST_IS_PAD(object) ? GST_OBJECT_PARENT(object) : GST_OBJECT(object);
        if (!MadeBy(element, "queue2") || !MadeBy(GST_OBJECT_PARENT(element), "uridecodebin")) return;
        auto& jitter = *static_cast<JitteredSourceBuffers*>(self);
        ++jitter.steps;
        thread_local std::mt19937 random(
            static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, jitter._limit.count())(random)));
    }

    const std::chrono::microseconds _limit;
};

// Users who open remote media, play them, seek and close them again at once, against servers that answer
// late, cut the body short, send it slowly or stall in it, while the framework is held up at random in the steps
// of its buffers. Every closed pipeline must stop in the end: one that the framework never finishes stopping
// keeps its thread, its connection and all it holds for the rest of the run. The closes land from a fraction of a
// millisecond to a tenth of a second after the opening, spread evenly over that range in proportion, so that many fall
// while the framework is still plugging the pipeline behind the source, in a fast build as in a slow one.
TEST(VideoTeardownTest, RemoteMediaClosedWhileTheyOpenAllStop) {
    TemporaryFolder folder;
    const auto file = MakeClip(folder);
    ASSERT_EQ(MediaFramework::Start(), "");
    JitteredSourceBuffers jitter(std::chrono::milliseconds(1));
    ClipServer server;
    const std::vector<std::string> addresses = {
        server.Serve(file, {}),
        server.Serve(file, {.answerDelaySeconds = 0.002}),
        server.Serve(file, {.cutAtFraction = 0.3}),
        server.Serve(file, {.bytesPerSecond = 200000}),
        server.Serve(file, {.stallAtFraction = 0.2, .stallSeconds = 0.05}),
    };
    constexpr int Users = 4, Rounds = 300;
    std::vector<std::thread> users;
    for (int user = 0; user < Users; ++user)
        users.emplace_back([&, user] {
            std::mt19937 random(static_cast<unsigned>(user + 11));
            std::uniform_real_distribution<double> logDelay(std::log(300.0), std::log(100000.0)); // of microseconds
            for (int round = 0; round < Rounds; ++round) {
                std::string reason;
                const auto source = VideoSource::FromAddress(addresses[random() % addresses.size()], reason);
                EXPECT_TRUE(source) << reason;
                if (!source) return;
                const auto session =
                    VideoSession::Start({.source = *source, .playWhenReady = true}, [](SessionReport, VideoError) {});
                session->SetPlaying(true);
                session->Seek(std::uniform_real_distribution(0.0, 5.0)(random), SeekAccuracy::Exact, false);
                std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(std::exp(logDelay(random)))));
                session->Close();
            }
        });
    for (auto& user : users) user.join();
    EXPECT_TRUE(VideoSession::TeardownsEnd(std::chrono::seconds(20))) << "a closed pipeline never finished stopping";
    EXPECT_GT(jitter.steps, 0) << "the framework no longer plugs the buffer whose steps this holds up";
}

} // namespace

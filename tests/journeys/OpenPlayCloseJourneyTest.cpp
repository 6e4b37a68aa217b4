#include "MediaHost.h"
#include "RunningApp.h"

#include "core/events/NavigationEvents.h"
#include "core/models/PlayerModel.h"
#include "core/models/UiModel.h"
#include "platform/render/GlObject.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// What this process holds of the system's resources.
struct Holdings {
    long residentKilobytes = 0;
    int threads = 0;
    int fileDescriptors = 0;
    int glObjects = 0;

    static Holdings Now() {
        Holdings now;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            std::istringstream fields(line);
            std::string name;
            fields >> name;
            if (name == "VmRSS:") fields >> now.residentKilobytes;
            if (name == "Threads:") fields >> now.threads;
        }
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++now.fileDescriptors;
        using Platform::GlKind;
        for (GlKind kind : {GlKind::Buffer, GlKind::Texture, GlKind::Program, GlKind::ShaderStage, GlKind::VertexArray})
            now.glObjects += Platform::LiveGlObjects(kind);
        return now;
    }
    std::string Text() const {
        return fmt::format("{} kB resident, {} threads, {} file descriptors, {} GL objects", residentKilobytes, threads,
                           fileDescriptors, glObjects);
    }
};

constexpr bool UnderSanitizer =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#else
    false;
#endif

// The app opens a video, plays it and goes home, over and over, from a media host on loopback and from a file.
// Whatever a cycle takes it gives back: after the first cycles, which fill the caches and pools that live as long
// as the app, memory, threads, file descriptors and GL objects stay where they were. TALVO_VESK_CYCLES sets the
// number of cycles.
TEST(OpenPlayCloseJourney, ManyCyclesLeaveMemoryThreadsFilesAndGlObjectsFlat) {
    const char* setting = std::getenv("TALVO_VESK_CYCLES");
    const int cycles = setting && *setting ? std::atoi(setting) : 200;
    constexpr int Settled = 20;
    ASSERT_GT(cycles, Settled);

    MediaHost host;
    host.AddVideo("walk.mov", 160, 90, 40);

    {
        RunningApp app;
        const auto player = app.Get<Vesk::Models::PlayerModel>();
        const auto ui = app.Get<Vesk::Models::UiModel>();
        const std::string addresses[] = {host.Address() + "/media/walk.mov",
                                         "file://" + (host.Folder() / "walk.mov").string()};
        Holdings settled;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            const std::string& address = addresses[cycle % 2];
            SCOPED_TRACE(fmt::format("cycle {}, {}", cycle, address));
            app.Emit(Vesk::Events::OpenMediaUrl{.path = address});
            ASSERT_TRUE(app.StepUntil([&] { return player->IsPlaying && !app.Busy(); })) << app.Playing();
            // A few frames of the video shown.
            for (int frame = 0; frame < 5; ++frame) app.Host().Step();
            app.Emit(Vesk::Events::NavigateHome{});
            ASSERT_TRUE(app.StepUntil([&] {
                return ui->CurrentLocation() == Vesk::Models::UiModel::Location::Home && !player->IsPlaying &&
                       !app.Busy();
            }));
            // Let what closes on other threads close.
            app.StepUntil([] { return false; }, std::chrono::milliseconds(50));
            if (cycle == Settled) settled = Holdings::Now();
        }
        const Holdings last = Holdings::Now();
        std::cout << fmt::format("After {} cycles: {}\nAfter {} cycles: {}\n", Settled, settled.Text(), cycles,
                                 last.Text());
        EXPECT_LE(last.threads, settled.threads + 1) << last.Text();
        EXPECT_LE(last.fileDescriptors, settled.fileDescriptors + 2) << last.Text();
        EXPECT_LE(last.glObjects, settled.glObjects) << last.Text();
        // The sanitizers hold freed memory back for a while, so only a plain build measures it.
        if (!UnderSanitizer) {
            EXPECT_LE(last.residentKilobytes, settled.residentKilobytes + 16 * 1024) << last.Text();
        }
    }
}

} // namespace

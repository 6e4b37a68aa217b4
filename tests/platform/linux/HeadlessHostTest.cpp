#include "platform/linux/HeadlessHost.h"
#include "ResidentLibraries.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Records what the scene's hooks see of the host.
class Probe : public Component {
public:
    std::vector<std::string> journal;

protected:
    void Update() override {
        const Input& input = *Input::Current();
        if (input.KeyDown(KeyCode::Space)) journal.push_back("down");
        if (input.KeyUp(KeyCode::Space)) journal.push_back("up");
    }
    void OnPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { journal.push_back("quit"); }
};

class HeadlessHostTest : public ::testing::Test {
protected:
    HeadlessHostTest() {
        KeepLoadedLibrariesResident();
        probe = host.GetScene().CreateObject("probe")->AddComponent<Probe>().get();
        host.GetScene().Load();
    }
    HeadlessHost host{{64, 48}};
    Probe* probe = nullptr;
};

TEST_F(HeadlessHostTest, DrawHookClearsAndThePixelsReadBack) {
    std::vector<Extent> sizes;
    host.SetDrawHook([&](Extent size) {
        sizes.push_back(size);
        glClearColor(1, 0.5f, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // A mark in the bottom-left corner tells whether rows come back from the top.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 4, 4);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        return true;
    });
    ASSERT_TRUE(host.Step());
    ASSERT_TRUE(host.LastDrawnFrame());
    const FramePixels& frame = *host.LastDrawnFrame();
    EXPECT_EQ(frame.size, (Extent{64, 48}));
    EXPECT_EQ(sizes, (std::vector{Extent{64, 48}}));
    using Pixel = std::array<std::uint8_t, 4>;
    EXPECT_EQ(frame.At(10, 10), (Pixel{255, 128, 0, 255}));
    EXPECT_EQ(frame.At(1, 46), (Pixel{0, 0, 255, 255})) << "bottom-left, counted from the top";
    EXPECT_EQ(frame.At(1, 1), (Pixel{255, 128, 0, 255}));
}

TEST_F(HeadlessHostTest, AFrameThatDrawsNothingIsNotShown) {
    bool draw = false;
    host.SetDrawHook([&](Extent) { return draw; });
    EXPECT_FALSE(host.Step());
    EXPECT_FALSE(host.LastDrawnFrame());
    draw = true;
    EXPECT_TRUE(host.Step());
}

TEST_F(HeadlessHostTest, InjectedPressAndReleaseBetweenFramesAreBothSeen) {
    host.Inject(KeyEvent{KeyCode::Space, KeyAction::Press});
    host.Inject(KeyEvent{KeyCode::Space, KeyAction::Release});
    host.Step();
    host.Step();
    host.Step();
    EXPECT_EQ(probe->journal, (std::vector<std::string>{"down", "up"}));
}

TEST_F(HeadlessHostTest, MinimisingPausesAndRestoringResumesWithoutDrawingMeanwhile) {
    int draws = 0;
    host.SetDrawHook([&](Extent) {
        ++draws;
        return true;
    });
    host.Step();
    host.PushSystemEvent(SystemEvent::Minimise);
    host.Step();
    EXPECT_TRUE(host.GetScene().Paused());
    host.Step();
    EXPECT_EQ(draws, 1) << "a minimised window is not drawn";
    host.PushSystemEvent(SystemEvent::Restore);
    host.Step();
    EXPECT_FALSE(host.GetScene().Paused());
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(probe->journal, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(HeadlessHostTest, FocusFromTheWindowSystemReachesTheInput) {
    host.PushSystemEvent(SystemEvent::FocusLost);
    host.Step();
    EXPECT_FALSE(host.GetInput().HasFocus());
    host.PushSystemEvent(SystemEvent::FocusGained);
    host.Step();
    EXPECT_TRUE(host.GetInput().HasFocus());
}

struct QuitCase {
    const char* name;
    std::function<void(HeadlessHost&)> ask;
};
void PrintTo(const QuitCase& quit, std::ostream* out) { *out << quit.name; }

class HostQuitTest : public HeadlessHostTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(HostQuitTest, RunsTheQuitHooksOnceAndEndsTheLoop) {
    int listened = 0;
    host.GetScene().quitting.Add([&] { ++listened; });
    GetParam().ask(host);
    host.Step();
    EXPECT_TRUE(host.QuitRequested());
    host.Step();
    EXPECT_EQ(probe->journal, std::vector<std::string>{"quit"});
    EXPECT_EQ(listened, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HostQuitTest,
    ::testing::Values(QuitCase{"WindowClosed", [](HeadlessHost& host) { host.PushSystemEvent(SystemEvent::Close); }},
                      QuitCase{"QuitEvent", [](HeadlessHost& host) { host.PushSystemEvent(SystemEvent::Quit); }},
                      QuitCase{"Interrupt", [](HeadlessHost&) { std::raise(SIGINT); }},
                      QuitCase{"Terminate", [](HeadlessHost&) { std::raise(SIGTERM); }},
                      QuitCase{"AppCode", [](HeadlessHost& host) { host.GetScene().Quit(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "platform/linux/Window.h"
#include "ResidentLibraries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Platform;

namespace {

struct FailureCase {
    const char* name;
    DisplayTarget target;
    const char* variable; // set to `value` for the case, with the display variables removed
    const char* value;
    WindowFailure expected;
};
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class WindowFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Each test runs in a process of its own, so changing the environment here touches no other test.
TEST_P(WindowFailureTest, SaysWhatIsMissing) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    if (GetParam().variable) setenv(GetParam().variable, GetParam().value, 1);
    WindowParameters parameters;
    parameters.target = GetParam().target;
    std::optional<WindowFailure> failure;
    try {
        Window window(parameters);
    } catch (const WindowError& error) {
        failure = error.Failure();
    }
    EXPECT_EQ(failure, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFailureTest,
                         ::testing::Values(FailureCase{"NoDisplay", DisplayTarget::Screen, nullptr, nullptr,
                                                       WindowFailure::NoDisplay},
                                           FailureCase{"NoGlLibrary", DisplayTarget::Offscreen, "SDL_VIDEO_EGL_DRIVER",
                                                       "/nonexistent/libEGL.so", WindowFailure::NoOpenGlEs3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Window, OffscreenReportsItsSizes) {
    WindowParameters parameters;
    parameters.target = DisplayTarget::Offscreen;
    Window window(parameters);
    KeepLoadedLibrariesResident();
    EXPECT_EQ(window.LogicalSize(), (Extent{1100, 720}));
    EXPECT_EQ(window.DrawableSize(), (Extent{1100, 720}));
    EXPECT_EQ(window.DisplayScale(), 1);
    EXPECT_EQ(window.VideoDriver(), "offscreen");
}

} // namespace

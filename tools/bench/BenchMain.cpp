// Measures the release program from outside, beside a reference player in the same run, under a virtual
// display of 1280x720: tools/bench [--runs N] [--seconds S] [--program PATH] [--write FILE]
//
// Frames are counted on the screen: the benchmark clips carry a frame code along the equator, which the bench
// reads back from screen grabs. The clips are made on first use and kept in the user's cache.
#include "bench/ClipMaker.h"
#include "bench/FrameCode.h"
#include "bench/Process.h"
#include "bench/ScreenGrabber.h"
#include "bench/ScreenWatcher.h"
#include "samples/SampleServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bench::Clock;

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;
constexpr int FramesPerSecond = 30;
const char* const ReferenceFilter = "--vf=lavfi=[v360=e:flat:h_fov=121.3:v_fov=90:w=1280:h=720]";

constexpr int ClipSeconds = 40;

// Where the app's seek bar lies on the 1280x720 screen while its controls show, in pixels.
struct SeekBar {
    int left;
    int right;
    int row;
};

struct Options {
    int runs = 3;
    int seconds = 10;
    fs::path program;
    fs::path write;
    // The player's bar at 1280x720: 16 pixels in from either side, its middle 82 pixels above the bottom.
    std::optional<SeekBar> seekBar = SeekBar{16, 1264, 638};
    std::string only; // one group of measures, or all of them when empty
    bool Runs(const std::string& group) const { return only.empty() || only == group; }
};

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }
double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

// The reference player is only for measuring against; the bench brings it when it is missing.
void EnsureReferencePlayer() {
    if (std::system("command -v mpv >/dev/null 2>&1") == 0) return;
    std::fprintf(stderr, "bench: installing mpv for the comparison\n");
    if (std::system("apt-get install -y mpv >/dev/null 2>&1 || sudo apt-get install -y mpv >/dev/null 2>&1") != 0)
        throw std::runtime_error("bench: mpv is missing and could not be installed");
}

// A virtual display of its own, so that nothing else on the machine draws into the grabs.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& work) {
        // The server picks a free display itself and writes its number down a pipe: no race with other
        // servers starting on the machine at the same time.
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("bench: no pipe for the virtual display");
        server_ = std::make_unique<Bench::Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                     std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24",
                                     "-nolisten", "tcp", "-ac"},
            std::map<std::string, std::string>{}, work / "xvfb.log");
        close(pipe[1]);
        std::string number;
        char letter = 0;
        while (read(pipe[0], &letter, 1) == 1 && letter != '\n') number += letter;
        close(pipe[0]);
        if (number.empty()) throw std::runtime_error("bench: the virtual display did not start");
        name_ = ":" + number;
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<Bench::Process> server_;
};

// The reference player's JSON command socket.
class ReferenceControl {
public:
    explicit ReferenceControl(const fs::path& socketPath) {
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
            if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
            close(socket_);
            socket_ = -1;
            std::this_thread::sleep_for(50ms);
        }
    }
    ~ReferenceControl() {
        if (socket_ >= 0) close(socket_);
    }
    void Send(const std::string& command) {
        const std::string line = command + "\n";
        if (socket_ >= 0 && write(socket_, line.data(), line.size()) < 0) return;
    }

private:
    int socket_ = -1;
};

enum class Player { App, Reference };

std::string Name(Player player) { return player == Player::App ? "app" : "mpv"; }

// The measures, in the order of the table.
namespace Measure {
const std::string Cpu = "CPU while playing, controls hidden (cores)";
const std::string Frames = "frames that reach the screen (%)";
const std::string Launch = "launch to first picture (s)";
const std::string Memory = "peak memory (MB)";
const std::string Seek = "exact seek to the new picture, local file (s)";
const std::string Large = "7680x3840 at 30 fps, frames shown (%)";
const std::string Drag = "dragging while playing (frames a second)";
const std::string Vr = "VR mode, same clip (frames a second)";
const std::string VrTurning = "VR mode, head turning, panel open (frames a second)";
const std::string Home = "idle on home (% of a core)";
const std::string Paused = "idle, paused (% of a core)";
const std::string Photo = "idle on a photo (% of a core)";
const std::string Feed = "feed of 500 items, scrolling (frames a second)";
const std::string FeedMemory = "feed of 500 items, memory above 10 items (MB)";
const std::string Opening = "longest frame while a video opens (ms)";
} // namespace Measure

struct Session {
    std::unique_ptr<Bench::Process> process;
    fs::path socket;
};

class Measurements {
public:
    Measurements(Options options, fs::path work, const std::string& display)
        : options_(std::move(options)), work_(std::move(work)), display_(display), rows_(display, 0, 1),
          columns_(display, 1, ScreenHeight), watcher_(rows_, columns_) {}

    std::map<std::string, std::map<Player, std::vector<double>>> results;
    // What the bench saw on the way that the table does not show.
    std::set<std::string> remarks;
    // Why a measure has no value, for each player.
    std::map<std::string, std::map<Player, std::string>> misses;

    // Playing the 3840x1920 clip: launch, the longest frame while it opens, CPU and frames with the controls
    // hidden, memory, exact seeks, and the idle cost once paused.
    void Playing(Player player, const fs::path& clip) {
        auto session = Start(player, clip.string());
        const auto shown = watcher_.WaitForPicture(20s);
        if (!shown) {
            for (const auto* measure : {&Measure::Launch, &Measure::Cpu, &Measure::Frames, &Measure::Memory,
                                        &Measure::Seek, &Measure::Paused, &Measure::Opening})
                Miss(*measure, player, "the clip's picture never reached the screen (20 s)");
            return;
        }
        Add(Measure::Launch, player, Seconds(*shown - session.process->Started()));
        Add(Measure::Opening, player, Milliseconds(watcher_.LongestStill(2s)));
        std::this_thread::sleep_for(3s); // the controls hide by then
        const double before = session.process->CpuSeconds();
        const auto start = Clock::now();
        const auto frames = watcher_.FramesShown(Window(), 120);
        const double span = Seconds(Clock::now() - start);
        Add(Measure::Cpu, player, (session.process->CpuSeconds() - before) / span);
        Add(Measure::Frames, player,
            std::min(100.0, 100.0 * static_cast<double>(frames.size()) / (FramesPerSecond * span)));
        Add(Measure::Memory, player, static_cast<double>(session.process->PeakMemory()) / 1e6);
        if (player == Player::Reference) {
            ReferenceSeeksAndPause(session);
        } else {
            AppSeeksAndPause(session);
        }
    }

    void Large(Player player, const fs::path& clip) {
        auto session = Start(player, clip.string());
        if (!watcher_.WaitForPicture(40s)) {
            Miss(Measure::Large, player, "the 7680x3840 clip's picture never reached the screen (40 s)");
            return;
        }
        std::this_thread::sleep_for(3s);
        const auto start = Clock::now();
        const auto frames = watcher_.FramesShown(Window(), 120);
        Add(Measure::Large, player,
            std::min(100.0,
                     100.0 * static_cast<double>(frames.size()) / (FramesPerSecond * Seconds(Clock::now() - start))));
    }

    void Photo(Player player, const fs::path& photo) {
        auto session = Start(player, photo.string());
        if (!watcher_.WaitForPicture(20s)) {
            Miss(Measure::Photo, player, "the photo never reached the screen (20 s)");
            return;
        }
        std::this_thread::sleep_for(5s);
        Add(Measure::Photo, player, 100 * Cpu(session));
    }

    void Home() {
        auto session = Start(Player::App, std::nullopt);
        std::this_thread::sleep_for(8s);
        Add(Measure::Home, Player::App, 100 * Cpu(session));
    }

    // A slow drag across the middle of the picture while it plays, a step each sixtieth of a second.
    void Dragging(const fs::path& clip) {
        auto session = Start(Player::App, clip.string());
        if (!watcher_.WaitForPicture(20s)) {
            Miss(Measure::Drag, Player::App, "the clip's picture never reached the screen (20 s)");
            return;
        }
        std::this_thread::sleep_for(5s);
        constexpr int Steps = 60 * 4;
        std::ostringstream drag;
        drag << "xdotool mousemove 340 " << ScreenHeight / 2 << " mousedown 1";
        for (int step = 1; step <= Steps; ++step)
            drag << " sleep 0.0166 mousemove " << 340 + step * 600 / Steps << " " << ScreenHeight / 2;
        drag << " mouseup 1";
        std::thread dragger([this, command = drag.str()] { Xdotool(command); });
        std::this_thread::sleep_for(500ms);
        const auto start = Clock::now();
        const int changes = watcher_.Changes(3s);
        Add(Measure::Drag, Player::App, changes / Seconds(Clock::now() - start));
        dragger.join();
    }

    // The same clip in VR mode, entered through the app's link, as a headset user would open it.
    void Vr(const fs::path& clip) {
        const auto session = StartVr(clip, Measure::Vr);
        if (!session) return;
        std::this_thread::sleep_for(3s);
        const auto start = Clock::now();
        const int changes = watcher_.Changes(Window());
        Add(Measure::Vr, Player::App, changes / Seconds(Clock::now() - start));
    }

    // VR mode again, as a wearer looking around with the floating panel open: a click on the picture opens the
    // panel, and the mouse, which turns the head where there is no gyroscope, sweeps to and fro a step each
    // sixtieth of a second. Every picture drawn differs from the one before, so this counts the pictures drawn.
    void VrTurning(const fs::path& clip) {
        const auto session = StartVr(clip, Measure::VrTurning);
        if (!session) return;
        std::this_thread::sleep_for(3s);
        // A click on the sky straight ahead shows the panel in front of the gaze, where it hides the frame code; a
        // second click is for a panel that was showing off to the side, which the first one hid.
        for (int click = 0; click < 2 && watcher_.Frame(); ++click) {
            Xdotool("xdotool mousemove 640 " + std::to_string(ScreenHeight / 2) + " click 1");
            std::this_thread::sleep_for(1s);
        }
        if (watcher_.Frame()) {
            Miss(Measure::VrTurning, Player::App, "the panel did not open in front of the gaze on a click on the sky");
            return;
        }
        // Two degrees a step (the mouse turns the head a quarter of a degree a pixel), sixty degrees each way.
        constexpr int StepsEachWay = 30, Pixels = 8;
        std::ostringstream turn;
        turn << "xdotool";
        for (int sweep = 0; sweep < 4; ++sweep)
            for (int step = 1; step <= 2 * StepsEachWay; ++step) {
                const int offset = step <= StepsEachWay ? step : 2 * StepsEachWay - step;
                turn << " sleep 0.0166 mousemove " << 640 + offset * Pixels * (sweep % 2 ? -1 : 1) << " "
                     << ScreenHeight / 2;
            }
        std::thread turner([this, command = turn.str()] { Xdotool(command); });
        std::this_thread::sleep_for(500ms);
        const auto start = Clock::now();
        const int changes = watcher_.Changes(3s);
        Add(Measure::VrTurning, Player::App, changes / Seconds(Clock::now() - start));
        turner.join();
    }

    // The home screen on a feed from a loopback media host, scrolled by dragging: frames a second
    // while scrolling and the peak memory after it.
    double Feed(const fs::path& folder, std::optional<double>* framesPerSecond) {
        Samples::SampleServer server(folder);
        server.Start();
        auto session = Start(Player::App, std::nullopt, {"--media-host", server.Address()});
        std::this_thread::sleep_for(6s);
        // Upward strokes of a finger held on the list, a step each sixtieth of a second, one after another.
        std::ostringstream strokes;
        strokes << "xdotool";
        for (int stroke = 0; stroke < 8; ++stroke) {
            strokes << " mousemove 640 600 mousedown 1";
            for (int step = 1; step <= 30; ++step) strokes << " sleep 0.0166 mousemove 640 " << 600 - step * 15;
            strokes << " mouseup 1 sleep 0.05";
        }
        std::thread scroller([this, command = strokes.str()] { Xdotool(command); });
        std::this_thread::sleep_for(1s);
        const auto start = Clock::now();
        const int changes = watcher_.Changes(3s, Bench::ScreenWatcher::Line::Column);
        if (framesPerSecond) *framesPerSecond = changes / Seconds(Clock::now() - start);
        scroller.join();
        const double memory = static_cast<double>(session.process->PeakMemory()) / 1e6;
        session.process->Stop();
        server.Stop();
        return memory;
    }

    void Feeds(const fs::path& small, const fs::path& large) {
        std::optional<double> framesPerSecond;
        const double few = Feed(small, nullptr);
        const double many = Feed(large, &framesPerSecond);
        Add(Measure::Feed, Player::App, *framesPerSecond); // NOLINT(bugprone-unchecked-optional-access): Feed sets it
        Add(Measure::FeedMemory, Player::App, many - few);
    }

    // The app opens VR mode with its floating panel in front of the gaze, over the frame code. Once it has had
    // time to start, the head turns a hundred degrees away, a click on the sky there toggles the panel, and the
    // head turns back: a panel shown at the start is hidden, and one that the click showed stays aside.
    // The app on the clip in VR mode, entered through its link as a headset user would open it; nothing, with
    // the measure missed, when no picture came.
    std::optional<Session> StartVr(const fs::path& clip, const std::string& measure) {
        auto session = Start(Player::App, "talvovr://play?url=file://" + clip.string() + "&vr=true");
        if (VrPicture()) return session;
        Miss(measure, Player::App, "not available: no picture of the clip in VR mode (20 s)");
        return std::nullopt;
    }

    bool VrPicture() {
        if (watcher_.WaitForPicture(8s)) return true;
        const std::string row = std::to_string(ScreenHeight / 2);
        Xdotool("xdotool mousemove 640 " + row + " sleep 0.1 mousemove 1040 " + row + " sleep 0.5 click 1 sleep 0.5 " +
                "mousemove 640 " + row);
        return watcher_.WaitForPicture(12s).has_value();
    }

    void Miss(const std::string& measure, Player player, const std::string& reason) {
        misses[measure][player] = reason;
    }

private:
    Session Start(Player player, const std::optional<std::string>& target, const std::vector<std::string>& extra = {}) {
        const auto home = work_ / ("run" + std::to_string(++starts_));
        fs::create_directories(home);
        // A fresh user each time, and a bus that cannot be reached, so that no earlier run or copy of the app
        // already running takes part.
        const std::map<std::string, std::string> environment{
            {"DISPLAY", display_},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_CACHE_HOME", (home / "cache").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
        };
        if (player == Player::App) {
            // A returning user, who accepted the terms at an earlier start, so that no dialog stands in front
            // of the picture. No analytics address is given, so nothing is sent.
            fs::create_directories(home / "config" / "talvo-vesk");
            std::ofstream(home / "config" / "talvo-vesk" / "preferences.json")
                << R"({"GDPR_Terms": 2, "consent.ads": 0, "consent.analytics": 1, "locale": "en"})"
                << "\n";
        }
        const std::string size = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight);
        Session session{nullptr, home / "control"};
        std::vector<std::string> arguments;
        if (player == Player::App) {
            arguments = {options_.program.string(), "--window", size};
        } else {
            arguments = {"mpv",
                         "--no-config",
                         "--vo=gpu",
                         "--gpu-sw=yes",
                         ReferenceFilter,
                         "--geometry=" + size + "+0+0",
                         "--keep-open=yes",
                         "--image-display-duration=inf",
                         "--input-ipc-server=" + session.socket.string()};
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        if (target) arguments.push_back(*target);
        session.process = std::make_unique<Bench::Process>(arguments, environment, home / "log");
        return session;
    }

    void Add(const std::string& measure, Player player, double value) { results[measure][player].push_back(value); }

    Clock::duration Window() const { return std::chrono::seconds(options_.seconds); }

    double Cpu(Session& session) {
        const double before = session.process->CpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(Window());
        return (session.process->CpuSeconds() - before) / Seconds(Clock::now() - start);
    }

    void Xdotool(const std::string& command) { Run("DISPLAY=" + display_ + " " + command); }

    // Seeks hold the player still on the target, so that the frame code shows it for sure.
    static constexpr std::array<double, 3> SeekTargets{24.0, 8.0, 31.5};

    // Reached when the frame code shows the target's frame, or its neighbour: a bar's position is a pixel's
    // worth of time.
    std::optional<double> TimeToFrame(Clock::time_point asked, double target) {
        const int number = static_cast<int>(std::lround(target * FramesPerSecond));
        const auto deadline = asked + 10s;
        while (Clock::now() < deadline) {
            if (auto shown = watcher_.Frame(); shown && std::abs(*shown - number) <= 1)
                return Seconds(Clock::now() - asked);
            std::this_thread::sleep_for(4ms);
        }
        return std::nullopt;
    }

    void AddMedian(const std::string& measure, Player player, std::vector<double> times) {
        if (times.empty()) return;
        std::sort(times.begin(), times.end());
        Add(measure, player, times[times.size() / 2]);
    }

    void ReferenceSeeksAndPause(Session& session) {
        ReferenceControl control(session.socket);
        control.Send(R"({"command":["set_property","pause",true]})");
        std::vector<double> times;
        for (double target : SeekTargets) {
            const auto asked = Clock::now();
            control.Send(R"({"command":["seek",)" + std::to_string(target) + R"(,"absolute+exact"]})");
            if (auto time = TimeToFrame(asked, target)) times.push_back(*time);
            std::this_thread::sleep_for(500ms);
        }
        if (times.empty()) Miss(Measure::Seek, Player::Reference, "no seek reached its frame (10 s)");
        AddMedian(Measure::Seek, Player::Reference, times);
        std::this_thread::sleep_for(2s);
        Add(Measure::Paused, Player::Reference, 100 * Cpu(session));
    }

    void AppSeeksAndPause(Session& session) {
        Pause();
        if (!Still()) {
            Miss(Measure::Paused, Player::App, "the pause button did not pause the video");
            Miss(Measure::Seek, Player::App, "needs the video paused, and the pause button did not pause it");
            return;
        }
        if (options_.seekBar) {
            // Each click comes while the controls still show from the one before.
            const auto [left, right, row] = *options_.seekBar;
            std::vector<double> times;
            for (double target : SeekTargets) {
                const int x = left + static_cast<int>(std::lround((right - left) * target / ClipSeconds));
                const auto asked = Clock::now();
                Xdotool("xdotool mousemove " + std::to_string(x) + " " + std::to_string(row) + " click 1");
                if (auto time = TimeToFrame(asked, target)) times.push_back(*time);
                std::this_thread::sleep_for(500ms);
            }
            if (times.empty()) Miss(Measure::Seek, Player::App, "no click on the seek bar reached its frame (10 s)");
            AddMedian(Measure::Seek, Player::App, times);
        } else {
            Miss(Measure::Seek, Player::App, "the seek bar's place was not given (--seek-bar LEFT,RIGHT,ROW)");
        }
        if (!Still()) {
            remarks.insert(
                "app: the video played on after a seek made while paused; paused again for the idle measure");
            Pause();
        }
        std::this_thread::sleep_for(6s); // the controls hide again
        if (!Still()) {
            Miss(Measure::Paused, Player::App, "the video did not stay paused");
            return;
        }
        Add(Measure::Paused, Player::App, 100 * Cpu(session));
    }

    // Whether the frame code stays the same for half a second.
    bool Still() {
        const auto before = watcher_.Frame();
        std::this_thread::sleep_for(500ms);
        return before && watcher_.Frame() == before;
    }

    // As a user with a mouse: a click on the picture shows the controls, a click on the button pauses.
    void Pause() {
        Xdotool("xdotool mousemove 640 500 click 1");
        std::this_thread::sleep_for(700ms);
        Xdotool("xdotool mousemove 30 " + std::to_string(ScreenHeight - 30) + " click 1");
        std::this_thread::sleep_for(700ms);
    }

    Options options_;
    fs::path work_;
    std::string display_;
    Bench::ScreenGrabber rows_;
    Bench::ScreenGrabber columns_;
    Bench::ScreenWatcher watcher_;
    int starts_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, std::abs(value) >= 100 ? "%.0f" : std::abs(value) >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

struct Row {
    std::string measure;
    std::string target;
};

std::string Machine() {
    std::ostringstream text;
    text << Run("nproc") << " cores, " << Run("sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1") << ", "
         << Run("awk '/MemTotal/ {printf \"%.1f GiB\", $2 / 1048576}' /proc/meminfo") << " of memory";
    return text.str();
}

Options Parse(int argc, char** argv) {
    Options options;
    fs::path self = fs::canonical("/proc/self/exe");
    // The tool lives in build/PRESET/bin beside the program; the release program is the one measured.
    options.program = self.parent_path().parent_path().parent_path() / "release" / "bin" / "talvo-vesk";
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--runs" && hasValue) {
            options.runs = std::max(1, std::atoi(argv[++index]));
        } else if (argument == "--seconds" && hasValue) {
            options.seconds = std::max(2, std::atoi(argv[++index]));
        } else if (argument == "--program" && hasValue) {
            options.program = fs::absolute(argv[++index]);
        } else if (argument == "--write" && hasValue) {
            options.write = argv[++index];
        } else if (argument == "--only" && hasValue) {
            options.only = argv[++index];
        } else if (argument == "--seek-bar" && hasValue) {
            SeekBar bar{};
            if (std::sscanf(argv[++index], "%d,%d,%d", &bar.left, &bar.right, &bar.row) == 3) options.seekBar = bar;
        } else {
            std::fprintf(stderr, "usage: bench [--runs N] [--seconds S] [--program PATH] [--write FILE]\n"
                                 "  --runs N      runs of each measure, of which the median counts (3)\n"
                                 "  --seconds S   length of each measuring window (10)\n"
                                 "  --program P   the program to measure (build/release/bin/talvo-vesk)\n"
                                 "  --write FILE  also write the table as Markdown to FILE\n"
                                 "  --seek-bar LEFT,RIGHT,ROW  where the app's seek bar lies, in pixels (16,1264,638)\n"
                                 "  --only GROUP  only playing, large, photo, home, drag, vr or feed\n");
            std::exit(argument == "--help" ? 0 : 2);
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        if (!fs::exists(options.program)) throw std::runtime_error("bench: no program at " + options.program.string());
        EnsureReferencePlayer();

        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        const fs::path folder =
            (cache && *cache ? fs::path(cache) : fs::path(home ? home : "/tmp") / ".cache") / "talvo-vesk-bench";
        Bench::ClipMaker maker(folder);
        const auto clip = maker.Clip("sphere-4k_360.mp4", {});
        const auto large = maker.Clip("sphere-8k_360.mp4", {7680, 3840, 30, 25, 64000});
        const auto photo = maker.Photo("sphere-photo_360.jpg", 7680, 3840);
        const auto smallFeed = maker.Feed(10, photo);
        const auto largeFeed = maker.Feed(500, photo);

        char pattern[] = "/tmp/talvo-vesk-bench-XXXXXX";
        const fs::path work = mkdtemp(pattern);
        VirtualDisplay display(work);
        std::fprintf(stderr, "bench: virtual display %s, work in %s\n", display.Name().c_str(), work.c_str());
        Measurements bench(options, work, display.Name());
        for (int run = 1; run <= options.runs; ++run) {
            std::fprintf(stderr, "bench: run %d of %d\n", run, options.runs);
            for (Player player : {Player::App, Player::Reference}) {
                if (options.Runs("playing")) bench.Playing(player, clip);
                if (options.Runs("large")) bench.Large(player, large);
                if (options.Runs("photo")) bench.Photo(player, photo);
            }
            if (options.Runs("home")) bench.Home();
            if (options.Runs("drag")) bench.Dragging(clip);
            if (options.Runs("vr")) bench.Vr(clip);
            if (options.Runs("vr")) bench.VrTurning(clip);
            if (options.Runs("feed")) bench.Feeds(smallFeed, largeFeed);
        }
        fs::remove_all(work);

        const std::vector<Row> rows{
            {Measure::Cpu, "0.9 x mpv"},    {Measure::Frames, "99%"},     {Measure::Launch, "0.8 x mpv"},
            {Measure::Memory, "1.0 x mpv"}, {Measure::Seek, "1.2 x mpv"}, {Measure::Large, "as many as mpv"},
            {Measure::Drag, "58"},          {Measure::Vr, "55"},          {Measure::VrTurning, "55"},
            {Measure::Home, "3"},           {Measure::Paused, "3"},       {Measure::Photo, "3"},
            {Measure::Feed, "55"},          {Measure::FeedMemory, "150"}, {Measure::Opening, "100"},
        };
        std::ostringstream table;
        std::ostringstream notes;
        int note = 0;
        const auto cell = [&](const std::string& measure, Player player) -> std::optional<double> {
            auto& values = bench.results[measure];
            if (values.count(player) && !values[player].empty()) return Median(values[player]);
            return std::nullopt;
        };
        std::map<std::string, int> numbers; // one note for each reason, however many cells it explains
        const auto missing = [&](const std::string& measure, Player player) {
            auto& reasons = bench.misses[measure];
            if (!reasons.count(player)) return std::string("-");
            const std::string text = Name(player) + ": " + reasons[player];
            auto [found, added] = numbers.try_emplace(text, note + 1);
            if (added) notes << ++note << ". " << text << "\n";
            return "not measured (" + std::to_string(found->second) + ")";
        };
        table << "| measure | app | mpv | app/mpv | must reach |\n|---|---|---|---|---|\n";
        for (const auto& row : rows) {
            const auto app = cell(row.measure, Player::App);
            const auto reference = cell(row.measure, Player::Reference);
            table << "| " << row.measure << " | " << (app ? Format(*app) : missing(row.measure, Player::App)) << " | "
                  << (reference ? Format(*reference) : missing(row.measure, Player::Reference)) << " | "
                  << (app && reference && *reference != 0 ? Format(*app / *reference) : "-") << " | " << row.target
                  << " |\n";
        }
        std::ostringstream report;
        report << "Machine: " << Machine() << ".\nMedians of " << options.runs << " runs, windows of "
               << options.seconds << " s, at " << Run("date -u '+%Y-%m-%d %H:%M UTC'") << ".\n\n"
               << table.str() << "\n"
               << notes.str();
        for (const auto& remark : bench.remarks) report << "- " << remark << "\n";
        std::cout << report.str();
        if (!options.write.empty()) std::ofstream(options.write) << report.str();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

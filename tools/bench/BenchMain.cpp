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

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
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

struct Options {
    int runs = 3;
    int seconds = 10;
    fs::path program;
    fs::path write;
};

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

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
        for (int number = 70; number < 200; ++number) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            name_ = ":" + std::to_string(number);
            break;
        }
        server_ = std::make_unique<Bench::Process>(
            std::vector<std::string>{"Xvfb", name_, "-screen", "0",
                                     std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24",
                                     "-nolisten", "tcp", "-ac"},
            std::map<std::string, std::string>{}, work / "xvfb.log");
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            try {
                Bench::ScreenGrabber probe(name_, 1);
                return;
            } catch (const std::runtime_error&) {
                std::this_thread::sleep_for(50ms);
            }
        }
        throw std::runtime_error("bench: the virtual display did not start");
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

struct Session {
    Player player;
    std::unique_ptr<Bench::Process> process;
    fs::path socket;
};

class Measurements {
public:
    Measurements(Options options, fs::path work, const std::string& display)
        : options_(std::move(options)), work_(std::move(work)), display_(display), grabber_(display, 1),
          watcher_(grabber_) {}

    std::map<std::string, std::map<Player, std::vector<double>>> results;
    std::map<std::string, std::string> notes;

    Session Start(Player player, const std::optional<fs::path>& media) {
        static int count = 0;
        const auto home = work_ / ("run" + std::to_string(++count));
        fs::create_directories(home);
        std::map<std::string, std::string> environment{
            {"DISPLAY", display_},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_CACHE_HOME", (home / "cache").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
        };
        std::vector<std::string> arguments;
        Session session{player, nullptr, home / "control"};
        if (player == Player::App) {
            arguments = {options_.program.string(), "--window",
                         std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight)};
        } else {
            arguments = {"mpv",
                         "--no-config",
                         "--vo=gpu",
                         "--gpu-sw=yes",
                         ReferenceFilter,
                         "--geometry=" + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "+0+0",
                         "--keep-open=yes",
                         "--image-display-duration=inf",
                         "--input-ipc-server=" + session.socket.string()};
        }
        if (media) arguments.push_back(media->string());
        session.process = std::make_unique<Bench::Process>(arguments, environment, home / "log");
        return session;
    }

    void Add(const std::string& measure, Player player, std::optional<double> value) {
        if (value) results[measure][player].push_back(*value);
    }

    double Cpu(Session& session, Clock::duration span) {
        const double before = session.process->CpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(span);
        return (session.process->CpuSeconds() - before) / Seconds(Clock::now() - start);
    }

    // Playing the 3840x1920 clip: launch, CPU and frames with the controls hidden, memory, exact seeks, and
    // the idle cost once paused.
    void Playing(Player player, const fs::path& clip) {
        auto session = Start(player, clip);
        const auto shown = watcher_.WaitForPicture(30s);
        if (!shown) {
            notes["launch"] = Name(player) + ": no picture of the clip within 30 s";
            return;
        }
        Add("launch to first picture (s)", player, Seconds(*shown - session.process->Started()));
        std::this_thread::sleep_for(5s); // the controls hide by then
        const double before = session.process->CpuSeconds();
        const auto start = Clock::now();
        const auto frames = watcher_.FramesShown(std::chrono::seconds(options_.seconds), 120);
        const double span = Seconds(Clock::now() - start);
        Add("CPU while playing, controls hidden (cores)", player, (session.process->CpuSeconds() - before) / span);
        Add("frames that reach the screen (%)", player,
            std::min(100.0, 100.0 * frames.size() / (FramesPerSecond * span)));
        Add("peak memory (MB)", player, session.process->PeakMemory() / 1e6);

        if (player == Player::Reference) {
            ReferenceControl control(session.socket);
            std::vector<double> times;
            for (double target : {24.0, 8.0, 31.5}) {
                const int number = static_cast<int>(std::lround(target * FramesPerSecond));
                const auto asked = Clock::now();
                control.Send(R"({"command":["seek",)" + std::to_string(target) + R"(,"absolute+exact"]})");
                control.Send(R"({"command":["set_property","pause",true]})");
                if (auto reached = watcher_.WaitForFrame(number, 10s)) times.push_back(Seconds(*reached - asked));
                control.Send(R"({"command":["set_property","pause",false]})");
                std::this_thread::sleep_for(1s);
            }
            if (!times.empty()) {
                std::sort(times.begin(), times.end());
                Add("exact seek to the new picture (s)", player, times[times.size() / 2]);
            }
            control.Send(R"({"command":["set_property","pause",true]})");
            std::this_thread::sleep_for(2s);
            Add("idle, paused (% of a core)", player, 100 * Cpu(session, std::chrono::seconds(options_.seconds)));
        } else {
            PausedApp(session);
        }
    }

    void PausedApp(Session& session) {
        // A key press toggles play and pause in the player, as a user with a keyboard does it.
        Run("DISPLAY=" + display_ + " xdotool key space");
        std::this_thread::sleep_for(1s);
        const auto a = watcher_.Frame();
        std::this_thread::sleep_for(1s);
        if (!a || watcher_.Frame() != a) {
            notes["paused"] = "app: the space key did not pause the video";
            return;
        }
        std::this_thread::sleep_for(2s);
        Add("idle, paused (% of a core)", Player::App, 100 * Cpu(session, std::chrono::seconds(options_.seconds)));
    }

    void Large(Player player, const fs::path& clip) {
        auto session = Start(player, clip);
        if (!watcher_.WaitForPicture(60s)) {
            notes["7680"] = Name(player) + ": no picture of the 7680x3840 clip within 60 s";
            return;
        }
        std::this_thread::sleep_for(3s);
        const auto start = Clock::now();
        const auto frames = watcher_.FramesShown(std::chrono::seconds(options_.seconds), 120);
        Add("7680x3840 at 30 fps, frames shown (%)", player,
            std::min(100.0, 100.0 * frames.size() / (FramesPerSecond * Seconds(Clock::now() - start))));
    }

    void Photo(Player player, const fs::path& photo) {
        auto session = Start(player, photo);
        if (!watcher_.WaitForPicture(30s)) {
            notes["photo"] = Name(player) + ": the photo did not show within 30 s";
            return;
        }
        std::this_thread::sleep_for(5s);
        Add("idle on a photo (% of a core)", player, 100 * Cpu(session, std::chrono::seconds(options_.seconds)));
    }

    void Home() {
        auto session = Start(Player::App, std::nullopt);
        std::this_thread::sleep_for(8s);
        Add("idle on home (% of a core)", Player::App, 100 * Cpu(session, std::chrono::seconds(options_.seconds)));
    }

    // A slow drag across the middle of the picture while it plays, in steps of a sixtieth of a second.
    void Dragging(const fs::path& clip) {
        auto session = Start(Player::App, clip);
        if (!watcher_.WaitForPicture(30s)) return;
        std::this_thread::sleep_for(5s);
        const int steps = 60 * 4;
        std::ostringstream drag;
        drag << "DISPLAY=" << display_ << " xdotool mousemove 340 " << ScreenHeight / 2 << " mousedown 1";
        for (int step = 1; step <= steps; ++step)
            drag << " sleep 0.0166 mousemove " << 340 + step * 600 / steps << " " << ScreenHeight / 2;
        drag << " mouseup 1";
        const std::string command = drag.str();
        std::thread dragger([command] { Run(command); });
        std::this_thread::sleep_for(500ms);
        const auto start = Clock::now();
        const int changes = watcher_.Changes(3s);
        Add("dragging while playing (frames a second)", Player::App, changes / Seconds(Clock::now() - start));
        dragger.join();
    }

    static std::string Name(Player player) { return player == Player::App ? "app" : "mpv"; }

private:
    Options options_;
    fs::path work_;
    std::string display_;
    ::Bench::ScreenGrabber grabber_;
    ::Bench::ScreenWatcher watcher_;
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
        } else {
            std::fprintf(stderr, "usage: bench [--runs N] [--seconds S] [--program PATH] [--write FILE]\n"
                                 "  --runs N      runs of each measure, of which the median counts (3)\n"
                                 "  --seconds S   length of each measuring window (10)\n"
                                 "  --program P   the program to measure (build/release/bin/talvo-vesk)\n"
                                 "  --write FILE  also write the table as Markdown to FILE\n");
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

        char pattern[] = "/tmp/talvo-vesk-bench-XXXXXX";
        const fs::path work = mkdtemp(pattern);
        VirtualDisplay display(work);
        Measurements bench(options, work, display.Name());
        for (int run = 1; run <= options.runs; ++run) {
            std::fprintf(stderr, "bench: run %d of %d\n", run, options.runs);
            for (Player player : {Player::App, Player::Reference}) {
                bench.Playing(player, clip);
                bench.Large(player, large);
                bench.Photo(player, photo);
            }
            bench.Home();
            bench.Dragging(clip);
        }
        fs::remove_all(work);

        const std::vector<Row> rows{
            {"CPU while playing, controls hidden (cores)", "0.9 x mpv"},
            {"frames that reach the screen (%)", "99%"},
            {"launch to first picture (s)", "0.8 x mpv"},
            {"peak memory (MB)", "1.0 x mpv"},
            {"exact seek to the new picture (s)", "1.2 x mpv"},
            {"7680x3840 at 30 fps, frames shown (%)", "as many as mpv"},
            {"dragging while playing (frames a second)", "58"},
            {"idle on home (% of a core)", "3%"},
            {"idle, paused (% of a core)", "3%"},
            {"idle on a photo (% of a core)", "3%"},
        };
        std::ostringstream table;
        table << "| measure | app | mpv | app/mpv | must reach |\n|---|---|---|---|---|\n";
        for (const auto& row : rows) {
            auto& values = bench.results[row.measure];
            const auto app = values.count(Player::App) ? std::optional(Median(values[Player::App])) : std::nullopt;
            const auto reference =
                values.count(Player::Reference) ? std::optional(Median(values[Player::Reference])) : std::nullopt;
            table << "| " << row.measure << " | " << (app ? Format(*app) : "not measured") << " | "
                  << (reference ? Format(*reference) : "-") << " | "
                  << (app && reference && *reference != 0 ? Format(*app / *reference) : "-") << " | " << row.target
                  << " |\n";
        }
        std::ostringstream notes;
        for (const auto& [measure, note] : bench.notes) notes << "- " << note << "\n";
        std::cout << "Machine: " << Machine() << "\nMedians of " << options.runs << " runs, windows of "
                  << options.seconds << " s.\n\n"
                  << table.str() << notes.str();
        if (!options.write.empty()) {
            std::ofstream out(options.write);
            out << table.str() << "\n" << notes.str();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

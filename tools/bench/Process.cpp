/*
 * Starts a program with fork and exec, then measures it and its descendants through /proc. Running
 * reaps the child without blocking and records the end in ended_, which Stop and the destructor
 * rely on to leave a finished child alone. CpuSeconds and PeakMemory each walk a fresh Tree, so
 * processes that have gone drop out of the totals.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Bench {
namespace {

// The fields of /proc/PID/stat after the command name, which may itself hold spaces and parentheses.
std::vector<std::string> StatFields(pid_t id) {
    std::ifstream file("/proc/" + std::to_string(id) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The last parenthesis ends the name: in "42 (a) b) S 7" the fields start at S, so index 0 is
    // the state and index 1 the parent's id.
    const auto close = text.rfind(')');
    std::vector<std::string> fields;
    if (close == std::string::npos) return fields;
    std::istringstream rest(text.substr(close + 2));
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

} // namespace

Process::Process(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                 const std::filesystem::path& log) {
    started_ = Clock::now();
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("bench: fork failed");
    if (id_ == 0) {
        // Makes the child leader of a process group numbered by its own pid, which is what lets
        // Stop signal the group through the negative id.
        setpgid(0, 0);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int input = open("/dev/null", O_RDONLY);
        dup2(input, 0);
        dup2(output, 1);
        dup2(output, 2);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails; _exit skips the exit handlers and stream buffers inherited
        // from the bench.
        _exit(127);
    }
}

Process::~Process() { Stop(); }

bool Process::Running() {
    if (ended_) return false;
    int status = 0;
    // WNOHANG yields 0 while the child still runs. Once reaped, its pid may be reused, so ended_
    // keeps later calls from touching it.
    if (waitpid(id_, &status, WNOHANG) == id_) ended_ = true;
    return !ended_;
}

void Process::Stop(std::chrono::milliseconds patience) {
    if (!Running()) return;
    kill(id_, SIGTERM);
    const auto deadline = Clock::now() + patience;
    while (Running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Running()) kill(-id_, SIGKILL);
    int status = 0;
    if (!ended_) waitpid(id_, &status, 0);
    ended_ = true;
}

std::vector<pid_t> Process::Tree() const {
    std::vector<pid_t> tree{id_};
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const auto name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto fields = StatFields(std::stoi(name));
        // A process that ended since the listing has no fields and is left out.
        if (fields.size() > 1) parents[std::stoi(name)] = std::stoi(fields[1]);
    }
    // The list grows while it is walked, so grandchildren are found too; an index survives the
    // reallocation.
    for (size_t index = 0; index < tree.size(); ++index) {
        for (const auto& [child, parent] : parents) {
            if (parent == tree[index]) tree.push_back(child);
        }
    }
    return tree;
}

double Process::CpuSeconds() const {
    double ticks = 0;
    // utime and stime are the 12th and 13th fields after the name.
    for (pid_t id : Tree()) {
        const auto fields = StatFields(id);
        if (fields.size() > 12) ticks += std::stod(fields[11]) + std::stod(fields[12]);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long long Process::PeakMemory() const {
    long long bytes = 0;
    for (pid_t id : Tree()) {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string line; std::getline(status, line);) {
            // The value is in units of 1024 bytes: "VmHWM: 2048 kB" adds 2097152.
            if (line.rfind("VmHWM:", 0) == 0) bytes += std::stoll(line.substr(6)) * 1024;
        }
    }
    return bytes;
}

} // namespace Bench

#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

// A program started by the bench, with its output in a log file, ended when this goes.
class Process {
public:
    // Starts `arguments` with `environment` added to the bench's own; the clock starts just before exec.
    Process(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
            const std::filesystem::path& log);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id_; }
    Clock::time_point Started() const { return started_; }
    bool Running();
    // SIGTERM, then SIGKILL after `patience`; waits for the end.
    void Stop(std::chrono::milliseconds patience = std::chrono::milliseconds(3000));

    // CPU time used so far by the program and everything it started that still runs, in seconds.
    double CpuSeconds() const;
    // The peak resident memory of the program and its running children, in bytes (VmHWM).
    long long PeakMemory() const;

private:
    std::vector<pid_t> Tree() const;
    pid_t id_ = -1;
    bool ended_ = false;
    Clock::time_point started_;
};

} // namespace Bench

#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One run of a program in a process of its own, in the given folder and with the given changes to the
// environment (a variable without a value is unset), its output and log read as they come. A run still going
// when the object goes is asked to quit, and killed if it does not.
class ProgramRun {
public:
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const Environment& environment) {
        GSubprocessLauncher* launcher = g_subprocess_launcher_new(
            static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_MERGE));
        g_subprocess_launcher_set_cwd(launcher, folder.c_str());
        for (const auto& [name, value] : environment) {
            if (value)
                g_subprocess_launcher_setenv(launcher, name.c_str(), value->c_str(), TRUE);
            else
                g_subprocess_launcher_unsetenv(launcher, name.c_str());
        }
        std::vector<const char*> argv{program.c_str()};
        for (const auto& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        _process = g_subprocess_launcher_spawnv(launcher, argv.data(), nullptr);
        g_object_unref(launcher);
        if (_process) _reader = std::thread([this] { Read(); });
    }
    ~ProgramRun() {
        if (!_process) return;
        if (!WaitForExit(std::chrono::milliseconds(0))) {
            Terminate();
            if (!WaitForExit(std::chrono::seconds(20))) g_subprocess_force_exit(_process);
        }
        _reader.join();
        g_object_unref(_process);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return _process != nullptr; }
    // The process's id, while it runs.
    std::string Identifier() const {
        const gchar* identifier = _process ? g_subprocess_get_identifier(_process) : nullptr;
        return identifier ? identifier : "";
    }
    // Asks the program to quit, as the session does at its end.
    void Terminate() { g_subprocess_send_signal(_process, SIGTERM); }

    // Whether a line holding `part` came within the limit.
    bool WaitForLine(const std::string& part, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        std::unique_lock lock(_lock);
        return _changed.wait_for(lock, limit, [&] { return _output.find(part) != std::string::npos || _status; }) &&
               _output.find(part) != std::string::npos;
    }
    // The exit status, or 128 and the signal's number; nothing when the program still runs after the limit.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        std::unique_lock lock(_lock);
        _changed.wait_for(lock, limit, [&] { return _status.has_value(); });
        return _status;
    }
    std::string Output() const {
        std::lock_guard lock(_lock);
        return _output;
    }

private:
    void Read() {
        GInputStream* stream = g_subprocess_get_stdout_pipe(_process);
        char buffer[4096];
        for (;;) {
            const gssize count = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
            if (count <= 0) break;
            std::lock_guard lock(_lock);
            _output.append(buffer, static_cast<size_t>(count));
            _changed.notify_all();
        }
        g_subprocess_wait(_process, nullptr, nullptr);
        const int status = g_subprocess_get_if_exited(_process) ? g_subprocess_get_exit_status(_process)
                                                                : 128 + g_subprocess_get_term_sig(_process);
        std::lock_guard lock(_lock);
        _status = status;
        _changed.notify_all();
    }

    GSubprocess* _process = nullptr;
    mutable std::mutex _lock; // guards _output and _status
    std::condition_variable _changed;
    std::string _output;
    std::optional<int> _status;
    std::thread _reader;
};

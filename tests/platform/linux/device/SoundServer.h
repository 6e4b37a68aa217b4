#pragma once

#include "TemporaryFolder.h"

#include <gio/gio.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

// A sound server of the test's own, with one silent output, reachable only through PULSE_SERVER for as long
// as the object lives. It can be stopped and started again, as a server that restarts.
class SoundServer {
public:
    SoundServer() : _socket((_folder.Path() / "native").string()) {
        setenv("PULSE_SERVER", ("unix:" + _socket).c_str(), 1);
        Start();
    }
    ~SoundServer() {
        Stop();
        unsetenv("PULSE_SERVER");
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool Start() {
        const std::string home = _folder.Path().string();
        const std::string socket = "socket=" + _socket;
        GSubprocessLauncher* launcher = g_subprocess_launcher_new(
            static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_SILENCE | G_SUBPROCESS_FLAGS_STDERR_SILENCE));
        g_subprocess_launcher_setenv(launcher, "HOME", home.c_str(), TRUE);
        g_subprocess_launcher_setenv(launcher, "XDG_RUNTIME_DIR", home.c_str(), TRUE);
        g_subprocess_launcher_setenv(launcher, "XDG_CONFIG_HOME", home.c_str(), TRUE);
        g_subprocess_launcher_unsetenv(launcher, "PULSE_SERVER");
        // Each module goes with its arguments as one word.
        const std::string module = "module-native-protocol-unix " + socket;
        const char* argv[] = {"pulseaudio",
                              "--daemonize=no",
                              "-n",
                              "--exit-idle-time=-1",
                              "--disable-shm=yes",
                              "--use-pid-file=no",
                              "--system=no",
                              "-L",
                              "module-null-sink sink_name=silent",
                              "-L",
                              module.c_str(),
                              nullptr};
        _process = g_subprocess_launcher_spawnv(launcher, argv, nullptr);
        g_object_unref(launcher);
        return _process && WaitUntil([this] { return Pactl("info").find("Server Name") != std::string::npos; });
    }

    void Stop() {
        if (!_process) return;
        g_subprocess_send_signal(_process, SIGTERM);
        g_subprocess_wait(_process, nullptr, nullptr);
        g_object_unref(_process);
        _process = nullptr;
    }

    // What pactl prints for the arguments, against this server.
    std::string Pactl(const std::string& arguments) const {
        const std::string command = "pactl --server=unix:" + _socket + " " + arguments;
        gchar* out = nullptr;
        gchar* errors = nullptr;
        g_spawn_command_line_sync(command.c_str(), &out, &errors, nullptr, nullptr);
        g_free(errors);
        std::string text = out ? out : "";
        g_free(out);
        return text;
    }
    // The silent output's volume in percent, or -1.
    int VolumePercent() const {
        const std::string text = Pactl("get-sink-volume silent");
        const auto slash = text.find("/");
        if (slash == std::string::npos) return -1;
        return std::atoi(text.c_str() + slash + 1);
    }
    bool Muted() const { return Pactl("get-sink-mute silent").find("yes") != std::string::npos; }

    template <class Condition> static bool WaitUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    TemporaryFolder _folder;
    const std::string _socket;
    GSubprocess* _process = nullptr;
};

#pragma once

#include <gio/gio.h>
#include <sys/prctl.h>

#include <csignal>

#include <filesystem>
#include <string>

// A message bus of the test's own, so that nothing of the machine's session is touched.
class PrivateBus {
public:
    explicit PrivateBus(const std::filesystem::path& folder) {
        const std::string listen = "--address=unix:path=" + (folder / "bus").string();
        const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--print-address=1", listen.c_str(), nullptr};
        // The daemon ends with the test, also one that crashed, and holds none of its output open: a test runner
        // waits for the end of a test's output, which an orphaned daemon would put off for good.
        GSubprocessLauncher* launcher = g_subprocess_launcher_new(
            static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE));
        g_subprocess_launcher_set_child_setup(
            launcher, [](gpointer) { prctl(PR_SET_PDEATHSIG, SIGKILL); }, nullptr, nullptr);
        _daemon = g_subprocess_launcher_spawnv(launcher, argv, nullptr);
        g_object_unref(launcher);
        if (!_daemon) return;
        GDataInputStream* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(_daemon));
        gchar* line = g_data_input_stream_read_line(lines, nullptr, nullptr, nullptr);
        if (line) _address = line;
        g_free(line);
        g_object_unref(lines);
    }
    ~PrivateBus() {
        if (!_daemon) return;
        g_subprocess_force_exit(_daemon);
        g_subprocess_wait(_daemon, nullptr, nullptr);
        g_object_unref(_daemon);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& Address() const { return _address; }

private:
    GSubprocess* _daemon = nullptr;
    std::string _address;
};

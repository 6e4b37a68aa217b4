#pragma once

// An X server for the journeys that drive real windows, and what they do on it.

#include <fmt/format.h>
#include <gio/gio.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An X server of the test's own, on a display number it chooses itself, for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The server writes the number it took to standard output once it accepts clients. The screen has room
        // for the whole chooser, which no window manager fits to it.
        const char* argv[] = {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
        _server = g_subprocess_newv(argv, G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr);
        if (!_server) return;
        GDataInputStream* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(_server));
        gchar* line = g_data_input_stream_read_line(lines, nullptr, nullptr, nullptr);
        if (line && *line) _name = fmt::format(":{}", line);
        g_free(line);
        g_object_unref(lines);
    }
    ~VirtualDisplay() {
        if (!_server) return;
        g_subprocess_force_exit(_server);
        g_subprocess_wait(_server, nullptr, nullptr);
        g_object_unref(_server);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when no server could be started.
    const std::string& Name() const { return _name; }

private:
    GSubprocess* _server = nullptr;
    std::string _name;
};

// Runs one short command on the display, bounded in time; its output, or nothing when it failed.
inline std::optional<std::string> Command(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"timeout", "10"});
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    gchar* output = nullptr;
    gint status = 0;
    const bool ran = g_spawn_sync(nullptr, argv.data(), nullptr,
                                  static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr,
                                  nullptr, &output, nullptr, &status, nullptr);
    std::string text = output ? output : "";
    g_free(output);
    if (!ran || !g_spawn_check_wait_status(status, nullptr)) return std::nullopt;
    return text;
}

// The colour of one pixel of the display's screen, as red, green and blue; none when the display cannot be read.
std::optional<std::array<std::uint8_t, 3>> ScreenPixel(const std::string& display, int x, int y);

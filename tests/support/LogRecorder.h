/*
 * Registers a callback with the log that copies each line's level and text into a list, which a
 * test reads directly or searches by fragment.
 */
#pragma once

#include "platform/base/Log.h"

#include <string>
#include <vector>

// Keeps every log line written while it lives.
class LogRecorder {
public:
    LogRecorder()
        : _scope([this](Platform::LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          }) {}

    struct Line {
        Platform::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    bool Contains(std::string_view fragment) const {
        for (const auto& line : lines)
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    // Declared after `lines`, so the list exists before the callback can run and outlives the
    // scope on destruction.
    Platform::Log::ListenerScope _scope;
};

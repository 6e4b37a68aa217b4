#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The process log: one line a message, with its level, to standard error. Runs of identical lines are folded
// by the sink into one line and a count. Thread-safe; callable from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Writes the exception that is being handled, whole: its type and message.
void CurrentException(std::string_view where);

// Sets the lowest level that is written; Info by default, Debug when TALVO_VESK_DEBUG is set.
void SetLevel(LogLevel level);

using Listener = std::function<void(LogLevel, std::string_view)>;

// Every message, before folding, also reaches the listener until the returned scope ends. Tests read the log
// through it.
class ListenerScope {
public:
    explicit ListenerScope(Listener listener);
    ~ListenerScope();
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

private:
    int _id;
};

} // namespace Log
} // namespace Platform

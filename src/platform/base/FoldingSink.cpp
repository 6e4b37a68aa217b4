/*
 * Each message is compared with the last one written, then either counted or printed once the
 * count still owed has been settled. The mutex of spdlog's base_sink is held around sink_it_ and
 * flush_, so the members here need no lock.
 */
#include "platform/base/FoldingSink.h"

namespace Platform {

void FoldingSink::sink_it_(const spdlog::details::log_msg& message) {
    std::string line(message.payload.data(), message.payload.size());
    if (line == _lastLine && message.level == _lastLevel) {
        ++_repeats;
        return;
    }
    // Comes before _lastLevel changes, because the count line carries the level of the run that
    // has just ended.
    WriteRepeats();
    _lastLine = std::move(line);
    _lastLevel = message.level;
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::fwrite(formatted.data(), 1, formatted.size(), _out);
    std::fflush(_out);
}

void FoldingSink::flush_() {
    WriteRepeats();
    std::fflush(_out);
}

void FoldingSink::WriteRepeats() {
    if (_repeats == 0) return;
    const auto level = spdlog::level::to_string_view(_lastLevel);
    std::fprintf(_out, "[%.*s] (the line above %d more time%s)\n", static_cast<int>(level.size()), level.data(),
                 _repeats, _repeats == 1 ? "" : "s");
    std::fflush(_out);
    _repeats = 0;
}

} // namespace Platform

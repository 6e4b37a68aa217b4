#pragma once

#include <spdlog/sinks/base_sink.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace Platform {

// A sink for standard error that folds a run of identical lines: the first is written at once, the repeats
// are counted, and one line with the count follows when a different line comes or the sink is flushed.
class FoldingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FoldingSink(std::FILE* out) : _out(out) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;

private:
    void WriteRepeats();

    std::FILE* _out;
    std::string _lastLine;
    spdlog::level::level_enum _lastLevel = spdlog::level::info;
    int _repeats = 0;
};

} // namespace Platform

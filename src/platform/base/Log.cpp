/*
 * One State, built on first use, holds the spdlog logger and the listeners. A message goes to the
 * listeners first, under their lock, and then to the logger, whose level filters only what is
 * written, so listeners also get debug messages that are not printed.
 */
#include "platform/base/Log.h"

#include "platform/base/FoldingSink.h"
#include "platform/base/TypeName.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <typeinfo>

namespace Platform::Log {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::mutex listenersLock; // guards listeners and nextId
    std::map<int, Listener> listeners;
    int nextId = 0;

    State() {
        auto sink = std::make_shared<FoldingSink>(stderr);
        logger = std::make_shared<spdlog::logger>("talvo-vesk", sink);
        logger->set_pattern("%H:%M:%S.%e [%l] %v");
        // Only the presence of the variable counts; a value of 0 turns debug on as well.
        logger->set_level(std::getenv("TALVO_VESK_DEBUG") ? spdlog::level::debug : spdlog::level::info);
        // An error also flushes the sink, which writes out a pending repeat count at once.
        logger->flush_on(spdlog::level::err);
    }
    ~State() { logger->flush(); }
};

State& Get() {
    static State state;
    return state;
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    auto& state = Get();
    {
        std::lock_guard lock(state.listenersLock);
        // The lock is held during the calls and is not recursive, so a listener must not log, nor
        // open or end a ListenerScope.
        for (auto& [id, listener] : state.listeners) listener(level, message);
    }
    state.logger->log(ToSpd(level), message);
}

void CurrentException(std::string_view where) {
    const auto current = std::current_exception();
    if (!current) return;
    try {
        // Rethrowing gives the exception a static type to catch, and typeid then names its dynamic
        // type.
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        Error("{}{}{}: {}", where, where.empty() ? "" : ": ", FullTypeName(typeid(e)), e.what());
    } catch (...) {
        Error("{}{}unknown exception", where, where.empty() ? "" : ": ");
    }
}

void SetLevel(LogLevel level) { Get().logger->set_level(ToSpd(level)); }

ListenerScope::ListenerScope(Listener listener) {
    auto& state = Get();
    std::lock_guard lock(state.listenersLock);
    _id = state.nextId++;
    state.listeners.emplace(_id, std::move(listener));
}

ListenerScope::~ListenerScope() {
    auto& state = Get();
    // Waits for a Write that is calling listeners, so once this returns the listener is no longer
    // running or called.
    std::lock_guard lock(state.listenersLock);
    state.listeners.erase(_id);
}

} // namespace Platform::Log

/*
 * Holds the log's shared switches and sends finished lines to one place, a sink or standard error.
 * The switches are atomics, so wants() decides without a lock whether a line is worth formatting,
 * while write() takes the mutex that guards the sink and keeps lines from different threads apart.
 */
#include "engine/io/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace eng {

namespace {

struct LogState {
    std::atomic<bool> enabled{false};
    std::atomic<LogLevel> minimum{LogLevel::Debug};
    std::mutex mutex;  // lines come from worker threads too
    Log::Sink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::setEnabled(bool on) {
    state().enabled = on;
}

bool Log::enabled() {
    return state().enabled;
}

void Log::setMinimumLevel(LogLevel level) {
    state().minimum = level;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

bool Log::wants(LogLevel level) {
    return state().enabled && level >= state().minimum.load();
}

// The sink runs with the mutex held, so it must not log or call setSink() itself: the mutex is not
// recursive.
void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, tag, message);
        return;
    }
    fmt::print(stderr, "[{}] {}: {}\n", levelName(level), tag, message);
}

}  // namespace eng

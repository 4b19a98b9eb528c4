#pragma once
// The log: printf-style lines with a level and a tag. Quiet until a host turns it on (the desktop host
// does so with --verbose); the sink can be replaced, e.g. by a test that reads what was logged.
//
//     Log::info("http", "reply %d for %s", code, tag);

#include <functional>
#include <string>
#include <string_view>

#include <fmt/printf.h>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view tag, std::string_view message)>;

    static void setEnabled(bool on);
    [[nodiscard]] static bool enabled();
    /// Lines below this level are dropped; Debug by default.
    static void setMinimumLevel(LogLevel level);
    /// Null restores the default sink, standard error.
    static void setSink(Sink sink);
    [[nodiscard]] static bool wants(LogLevel level);

    template <class... Args>
    static void debug(std::string_view tag, std::string_view format, const Args&... args) {
        line(LogLevel::Debug, tag, format, args...);
    }
    template <class... Args>
    static void info(std::string_view tag, std::string_view format, const Args&... args) {
        line(LogLevel::Info, tag, format, args...);
    }
    template <class... Args>
    static void warn(std::string_view tag, std::string_view format, const Args&... args) {
        line(LogLevel::Warning, tag, format, args...);
    }
    template <class... Args>
    static void error(std::string_view tag, std::string_view format, const Args&... args) {
        line(LogLevel::Error, tag, format, args...);
    }

    /// Formats only when the line will be written. A format that does not fit its arguments is written as
    /// it stands rather than thrown.
    template <class... Args>
    static void line(LogLevel level, std::string_view tag, std::string_view format, const Args&... args) {
        if (!wants(level)) return;
        if constexpr (sizeof...(Args) == 0) {
            write(level, tag, format);
        } else {
            try {
                write(level, tag, fmt::sprintf(format, args...));
            } catch (const fmt::format_error&) {
                write(level, tag, format);
            }
        }
    }

private:
    static void write(LogLevel level, std::string_view tag, std::string_view message);
};

}  // namespace eng

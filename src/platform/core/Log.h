#pragma once

#include <fmt/format.h>

#include <string_view>

namespace platform {

/// The debug output. Only warnings and errors show, unless the environment sets SPDLOG_LEVEL=debug.
struct Log {
    enum class Level { DEBUG, WARNING, ERROR };

    Log() = delete;

    static void write(Level level, std::string_view line);

    template <class... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::DEBUG, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// Takes every line of this thread, of any level, in place of the output for as long as it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }

    std::string text;

private:
    LogCapture* _outer;
};

}  // namespace platform

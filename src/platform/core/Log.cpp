/*
 * Sends each line either to the thread's innermost capture or to a stderr logger built on first
 * use.
 */
#include "platform/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace platform {
namespace {

// Top of a per-thread stack linked through _outer; null sends lines to the logger.
thread_local LogCapture* activeCapture = nullptr;

spdlog::logger& processLogger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("velquin");
        made->set_pattern("%^[%l]%$ %v");
        made->set_level(spdlog::level::warn);
        // Has to follow set_level(), so that a level from the environment replaces the default.
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *logger;
}

}  // namespace

void Log::write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    if (activeCapture) {
        activeCapture->text.append(line).push_back('\n');
    } else {
        processLogger().log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    }
}

LogCapture::LogCapture() : _outer(std::exchange(activeCapture, this)) {}

// Captures must end in reverse order of creation, or activeCapture would point at a dead one.
LogCapture::~LogCapture() {
    activeCapture = _outer;
}

}  // namespace platform

#pragma once

#include <string_view>

namespace orvel {

struct SystemLogLevel {
    static const SystemLogLevel DEBUG, INFO, WARN, ERROR, FATAL;

    std::string_view name;
    int value;
};
inline constexpr SystemLogLevel SystemLogLevel::DEBUG{"DEBUG", 10}, SystemLogLevel::INFO{"INFO", 20},
    SystemLogLevel::WARN{"WARN", 30}, SystemLogLevel::ERROR{"ERROR", 40}, SystemLogLevel::FATAL{"FATAL", 50};

}  // namespace orvel

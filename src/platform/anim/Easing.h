#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Easing {
    LINEAR,
    EASE_IN,
    EASE_OUT,
    EASE_IN_OUT,
    EASE_IN_BACK,
    EASE_OUT_BACK,
    EASE_IN_ELASTIC,
    EASE_OUT_ELASTIC,
    EASE_OUT_BOUNCE,
};

/// The eased progress for a ratio from 0 to 1; exactly 0 and 1 at the ends.
double ease(Easing easing, double ratio);

/// By its name in data files: "linear", "easeIn", "easeOutBack" and so on.
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The part of the target to which an effect is anchored.
enum class EffectPosition { CENTER, BOTTOM, TOP, ALL };

/// By "center", "bottom", "top" or "all".
std::optional<EffectPosition> effectPositionById(std::string_view id);

struct EffectSound {
    double time = 0;
    std::string soundName;
};

/// A short animation played over the target of an action.
struct Effect {
    std::string id;
    /// The clip in effect/effect.zip.
    std::string animationName;
    EffectPosition position = EffectPosition::CENTER;
    /// Seconds that a battle waits before its next step; the clip plays on.
    double waitTime = 0;
    /// In atlas pixels; on screen an effect is 1.5 times as large.
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    double alpha = 1;
    std::vector<EffectSound> effectSounds;
};

}  // namespace game

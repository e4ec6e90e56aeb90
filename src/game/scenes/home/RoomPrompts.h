#pragma once

namespace game {

enum class RoomPrompt { NONE, LUCKY_BONUS, BALL_PRESENT };

/// The offers of a reward video that the home room makes unasked, at most one in five minutes.
struct RoomPrompts {
    RoomPrompts() = delete;

    /// The one to show now. Unless it is none, the pause begins.
    static RoomPrompt takeDue();
    static bool canPresentBall();
};

}  // namespace game

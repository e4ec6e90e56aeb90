#pragma once

#include <optional>
#include <string>

namespace game {

/// Why a typed name is turned down, in the words that the player reads; nothing for a good one.
/// The name is in its half-width form already.
struct NameCheck {
    using Refusal = std::optional<std::string>;

    NameCheck() = delete;

    static Refusal refuseHero(const std::string& name);
    /// Whether the player holds the ball is not tested.
    static Refusal refuseCreature(const std::string& name, int ballId);
    /// In a toast.
    static void tell(const std::string& refusal);
};

}  // namespace game

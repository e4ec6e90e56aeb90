#pragma once

#include <optional>
#include <string>

namespace game {

/// Why a typed name is turned down, in the words that the player reads; nothing for a good one.
/// The name is in its half-width form already.
struct NameCheck {
    using Refusal = std::optional<std::string>;

    NameCheck() = delete;

    /// The name field drops a character that shows nothing or that no typeface draws, and says so in these words.
    static constexpr const char* UNUSABLE_CHARACTER = "名前に使えない文字は入力できません";

    static Refusal refuseHero(const std::string& name);
    /// Whether the player holds the ball is not tested.
    static Refusal refuseCreature(const std::string& name, int ballId);
    /// In a toast.
    static void tell(const std::string& refusal);
};

}  // namespace game

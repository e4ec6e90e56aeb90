#pragma once

#include <string>

namespace game {

/// Whether a battler may use a skill now, or why not.
enum class CheckSkillUsableResult {
    SUCCESS,
    SHORT_OF_HP,
    SHORT_OF_MP,
    SILENT,
    ALREADY_USED,
    RESTRICT_MAGIC,
    RESTRICT_HEAL
};

/// What the player is told.
std::string statusText(CheckSkillUsableResult result);

}  // namespace game

/*
 * Turns the outcome of a skill check into the line shown to the player.
 */
#include "game/model/result/CheckSkillUsableResult.h"

#include "game/model/result/ResultStatus.h"

namespace game {

std::string statusText(CheckSkillUsableResult result) {
    using enum CheckSkillUsableResult;
    switch (result) {
        case SUCCESS: return OperationResult::SUCCESS_TEXT;
        case SHORT_OF_HP: return "HPがたりない！";
        case SHORT_OF_MP: return "MPがたりない！";
        case SILENT: return "魔法は封じられている！";
        case ALREADY_USED: return "既に使用中です";
        case RESTRICT_MAGIC: return "魔法が制限されています。";
        case RESTRICT_HEAL: return "回復が制限されています。";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

}  // namespace game

#pragma once

#include <string_view>

namespace game {

struct StateInfo;

/// Whether an action could be carried out.
enum class UseResult {
    SUCCESS,
    NOT_ENOUGH_SP,
    NOT_ENOUGH_HP,
    SEAL_MAGIC,
    NO_TARGET,
    STATE_SLEEP,
    STATE_FROZEN,
    STATE_TIRED,
    STATE_UPSET,
    SUCCESS_ESCAPE,
    FAIL_ESCAPE,
    FAIL_CALL,
    FAIL_OCCUR,
    NONE,
};

/// How the battle screen tells a UseResult.
struct UseResultInfo {
    std::string_view displayText;                 // may hold "$subject"
    bool needDisplayUseText;                      // the action's own line comes first
    std::string_view name;                        // for logs
    const StateInfo* relatedStateInfo = nullptr;  // the subject blinks in this state's colour
};

UseResultInfo infoOf(UseResult result);

constexpr bool isSuccess(UseResult result) {
    return result == UseResult::SUCCESS;
}

}  // namespace game

/*
 * Maps the outcome of an action to the texts and flags with which the battle screen and the logs
 * report it.
 */
#include "game/model/action/UseResult.h"

#include "game/model/battler/StateInfoHolder.h"

namespace game {

// The views in the result point at string literals, so they stay valid after the return.
UseResultInfo infoOf(UseResult result) {
    switch (result) {
        case UseResult::SUCCESS: return {"", true, "成功"};
        case UseResult::NOT_ENOUGH_SP: return {"しかし、MPが足りない！", true, "MP不足"};
        case UseResult::NOT_ENOUGH_HP: return {"しかし、HPが足りない！", true, "HP不足"};
        case UseResult::SEAL_MAGIC: return {"しかし、魔法は封じられている！", true, "魔法封じ"};
        case UseResult::NO_TARGET: return {"しかし、相手がいない！", true, "相手なし"};
        case UseResult::STATE_SLEEP: return {"$subjectは眠っている。", false, "眠り", StateInfoHolder::SLEEP};
        case UseResult::STATE_FROZEN:
            return {"$subjectは寒くて、体が動かない！", false, "こごえ", StateInfoHolder::FROSTBITE};
        case UseResult::STATE_TIRED: return {"$subjectは息切れをしている。", false, "疲れ", StateInfoHolder::TIRED};
        case UseResult::STATE_UPSET: return {"$subjectは動揺している。", false, "動揺", StateInfoHolder::UPSET};
        case UseResult::SUCCESS_ESCAPE: return {"", false, "逃亡成功"};
        case UseResult::FAIL_ESCAPE: return {"", false, "逃亡失敗"};
        case UseResult::FAIL_CALL: return {"しかし、誰もあらわれなかった。", true, "仲間呼び出し失敗"};
        case UseResult::FAIL_OCCUR: return {"しかし、何もおこらなかった。", true, "失敗"};
        // NONE leaves the switch and shares the return below with values outside the enumeration.
        // With no default label, a compiler can still warn when a new result has no case.
        case UseResult::NONE: break;
    }
    return {"", false, "-"};
}

}  // namespace game

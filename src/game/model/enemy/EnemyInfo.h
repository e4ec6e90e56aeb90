#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/item/DropItem.h"
#include "game/model/party/BattlerRole.h"

namespace game {

class Behavior;
struct StateInfo;

/// How an enemy moves when it attacks.
enum class AttackAnimeType { NORMAL, JUMP, FLY };

struct BehaviorCandidate {
    int weight = 0;
    const Behavior* behavior = nullptr;
};

/// One kind of enemy of the master data.
struct EnemyInfo {
    /// The decimal text of its number; the built-in records have words.
    std::string id;
    std::string name;
    std::string textureName;
    int exp = 0;
    int money = 0;
    double masterPoint = 0;
    /// The id of the enemy that it calls for help; 0 for none.
    int bestFriend = 0;

    int shadowWidth = 0;
    int shadowHeight = 0;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    int offsetX = 0;
    int offsetY = 0;
    /// Negative is higher.
    int floatingY = 0;
    bool noShadow = false;
    int attackAnimeTypeId = 0;

    /// The state that its plain attacks may add.
    const StateInfo* addStateInfoWithAttack = nullptr;
    int addStateTurnWithAttack = 0;
    int addStateRateWithAttack = 0;

    /// Used on a first turn and then at intervals, and in answer to the counter ability.
    const SkillUse* superSkill = nullptr;
    int superSkillUseTurn = 0;
    int superSkillInterval = 0;
    int superSkillCounterAbilityId = 0;

    const BattlerRole* role = BattlerRole::ALLROUNDER;
    BattlerParameters parameters;
    Tolerance tolerance;
    std::vector<DropItem> dropItems;
    std::vector<LearnedAbility> abilities;
    std::vector<BehaviorCandidate> behaviorCandidates;

    /// Skills and items must be loaded first; a slot that names nothing is skipped.
    static EnemyInfo parse(const MasterRow& row);

    bool hasId(int number) const { return id == std::to_string(number); }
    std::string getFullTextureName() const { return "monster_" + textureName; }
    AttackAnimeType attackAnimeType() const;
    bool hasBeharivorCandidate(const SkillUse* skill) const;

    /// The ids of the enemies that it can call.
    std::vector<int> getCallableFriendsCandidates() const;
    /// Those, then whom they can call in turn. The walk stops at startId, by default this record's own.
    std::vector<int> getAllCallabelFriendsCandidates(std::optional<int> startId = {}) const;
};

}  // namespace game

#pragma once

#include <optional>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/result/ResultStatus.h"

namespace game {

class ItemInfo;
struct Job;

/// The results of the small roster operations.

struct SellMemberResult : OperationResult {
    MemberList members;
    int gold = 0;
};

struct AddMaxLevelResult : OperationResult {
    MemberPtr member;
    int price = 0;
    /// The level cap.
    int before_level = 0;
    int after_level = 0;
};

struct ReincarnateResult : OperationResult {
    MemberPtr oldMember;
    MemberPtr newMember;
    const Job* oldJob = nullptr;
    const Job* newJob = nullptr;
    /// The crystal ball that it uses up.
    const ItemInfo* ballItemInfo = nullptr;
};

struct SkillLearnResult : OperationResult {
    MemberPtr member;
    int bookId = 0;
    const Skill* addSkill = nullptr;
    bool isIndividuality = false;
    /// Both are the level of an individuality book, and 0 for any other book.
    int level = 0;
    int skillLevel = 0;
    /// The book raises an individuality that the member already has.
    bool levelup = false;
};

struct AddSkillExpResult : OperationResult {
    MemberPtr member;
    int bookOrSeedId = 0;
    const Skill* skill = nullptr;
    /// Unset when the member has not learned the skill.
    std::optional<LearnedSkill> beforeLearnedSkill;
    std::optional<LearnedSkill> afterLearnedSkill;
    int consumeNum = 0;

    bool isLevelup() const {
        return beforeLearnedSkill && afterLearnedSkill && afterLearnedSkill->level() > beforeLearnedSkill->level();
    }
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/job/Candidate.h"
#include "game/model/job/ParameterGrowth.h"

namespace game {

struct BattlerParameters;
struct BattlerRole;

/// What a creature is at birth and as it grows. Jobs belong to JobHolder and are compared by address or id.
struct Job {
    static constexpr int BALL_RANK_NONE = -1;  // comes only from special names and events
    static constexpr int BALL_RANK_TOP = 6;    // beyond every crystal ball

    int id = 0;
    std::string refName;
    std::string displayName;
    int imageIndex = 0;
    int weight = 0;  // 0 is never picked by weight
    int jobRank = 0;
    int battlePowerBase = 0;
    int addBattlePowerPerLevel = 0;
    ParameterGrowth hpGrowth;
    ParameterGrowth spGrowth;
    ParameterGrowth attackGrowth;
    ParameterGrowth defenseGrowth;
    ParameterGrowth magicalAttackGrowth;
    ParameterGrowth magicalDefenseGrowth;
    ParameterGrowth speedGrowth;
    ParameterGrowth hitGrowth;
    ParameterGrowth avoidGrowth;
    std::vector<Candidate> useSkillCandidates;
    std::vector<Candidate> abilityCandidates;
    std::vector<std::string> serifu;
    int expType = 0;
    bool lock = false;  // unusable until the player has evolved a creature into it
    int levelLimit = 0;
    const BattlerRole* role = nullptr;
    int ballRank = BALL_RANK_NONE;  // 0 to 5: the crystal ball that yields the job
    int allowBallRank = 0;
    bool isPowerup = false;
    bool isRare = false;  // the higher balls offer it too, but for the rainbow ball
    std::string explain;
    std::vector<int> knowledge;    // ids of the jobs whose know-how a diagnosed creature starts with
    mutable int displayJobId = 0;  // the number in the picture book; JobHelper assigns it at start-up
    std::string attackEffect;      // empty for the ordinary one

    std::string displayJobNumber() const;
    int maxSkillNum() const;
    int maxAbilityNum() const;
    int maxIndivialityNum() const;
    int jobRankIndexForSort() const;

    BattlerParameters computeParameters(int level) const;

    // `value` is the creature's skill-learn value. Skills that the master data lack are passed over.

    /// The skill or ability learned on reaching exactly this level, or null.
    const SkillUse* getLearnSkill(int value, int level) const;
    const SkillAbility* getLearnAbility(int value, int level) const;

    /// What a new creature gets on top of `owned`.
    std::vector<LearnedSkillUse> choiceUseSkillsWhenCreate(int value, int level,
                                                           const std::vector<LearnedSkillUse>& owned) const;
    std::vector<LearnedAbility> choiceAbilityWhenCreate(int value, int level,
                                                        const std::vector<LearnedAbility>& owned) const;

    /// The skills, then the abilities, that later levels will teach.
    std::vector<Candidate> getLearnFutureSkillCandidates(int value, int level) const;

    /// The line that the number (0 or more) stands for; empty when the job has none.
    std::string choiceSerifu(int number) const;
};

}  // namespace game

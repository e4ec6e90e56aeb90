#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/battler/Battler.h"
#include "game/model/equipment/Equipment.h"
#include "game/model/member/CreateMemberCause.h"

namespace game {

class ItemInfo;
struct Job;

/// A creature (ヒトガタ) of the player's roster.
class Member : public Battler {
public:
    static constexpr int NO_JOB = -1;

    /// The key in the roster; 0 until the player record takes the member in.
    int memberId = 0;
    const Job* job = nullptr;
    int level = 0;
    /// Experience since level 1. A real, because the curves outgrow 32 bits.
    double sumExp = 0;
    /// The creature's line.
    std::string serifu;
    std::string personality;

    /// The most recently used first.
    std::vector<LearnedSkillUse> skillUses;
    std::vector<LearnedAbility> individualities;
    /// Ids of the jobs whose skills it can inherit in a fusion.
    std::vector<int> knowledge;
    /// Picks which of the job's rarer skills it learns; with 0 it learns them all.
    int skillLearnValue = 0;
    int removeIndividualityCount = 0;
    Equipment equipments;

    int reincarnationJobId = NO_JOB;
    /// The crystal ball that made it, or a CreateMemberCause.
    int ballId = CreateMemberCause::UNKNOWN;
    bool isEvolution = false;
    bool createByUniqueName = false;
    /// The player's favourite mark.
    bool lockedByUser = false;

    Signal<const LearnedAbility&> sigRemoveIndividuality;
    Signal<bool> sigChangeFavo;

    Member();

    /// A member at the start of a level, with the job's level cap and full HP and SP, and without any skill.
    static MemberPtr create(std::string name, const Job* job, int level);
    /// A snapshot for the battle log: it has no job, key, experience, active skills or equipment.
    MemberPtr cloneMember() const;

    /// Whether refreshParameters() applies the restrictions of the stage in play. Off while a record is read or built.
    static bool& applyRestrict();

    // --- Job and origin ---

    /// With "+" when the member can reincarnate.
    std::string jobName() const;
    const Job* reincarnationJob() const;
    bool isTown() const;
    bool isMonsterJob() const;
    /// It cannot fight and serves only as a fusion material.
    bool isMaterialJob() const { return parameter().maxHp == 0; }
    bool createdByBall() const { return ballId >= 0; }

    /// Its job must first be reached by evolution.
    bool isLockedJob() const;
    /// The story holds it captive.
    bool isLockedMember() const;
    bool isLocked() const { return isLockedJob() || isLockedMember(); }

    bool getFavo() const { return lockedByUser; }
    void setFavo(bool favourite);

    // --- Caps and prices ---

    /// The stored cap plus what abilities add, at most MaxValues::LEVEL.
    int maxLevel() const;
    bool isMaxLevel() const { return level >= maxLevel(); }
    void setMaxLevel(int cap) { _maxLevel = cap; }
    void addMaxLevel(int levels) { _maxLevel += levels; }

    int maxSkillNum() const;
    int maxAbilityNum() const;
    int maxIndivialityNum() const;

    int computeBattlePower() const;
    int computeSellPrice() const;
    /// In crystals.
    int removeIndividualityPrice() const;

    bool canUnlockTreasureBox() const;
    /// In minutes.
    int unlockTreasureBoxTimeBonus() const;

    // --- Skills. None of these checks a cap. ---

    /// A known ability is raised to the level; a known active skill stays as it is.
    void learnSkill(const Skill* skill, int skillLevel = 1);
    bool hasSkill(const Skill* skill) const { return getLearnedSkill(skill) != nullptr; }
    /// Among active skills, abilities and individualities. The pointer lasts until those lists change.
    const LearnedSkill* getLearnedSkill(const Skill* skill) const;
    LearnedSkill* getLearnedSkill(const Skill* skill);
    bool enableUseSkillBook(const Skill* skill, int bookLevel = 1) const;
    std::vector<const SkillUse*> getSkillsByBehaviorType(BehaviorType type) const;

    /// These return what was forgotten, or null. Individualities cannot be forgotten.
    const SkillUse* forgetSkillUse(const SkillUse* skill);
    const SkillAbility* forgetAbility(const SkillAbility* ability);
    /// The caller charges removeIndividualityPrice() first.
    void removeIndividuality(LearnedAbility individuality);

    double getMainValueasNumber(const SkillUse* skill, std::optional<int> skillLevel = {}) const;

    // --- Health ---

    bool isMaxHp() const { return hp >= parameter().maxHp; }
    bool isMaxSp() const { return sp >= parameter().maxSp; }
    /// Also revives; states stay.
    void healAll();
    /// Once the opening is over, the fallen get up with 1 HP.
    void reviveWhenBattleEnd();
    /// Never kills. Returns the damage left after the member's abilities.
    int floorDamage(int amount);

    // --- Equipment, which is only ever shown: battles start from the naked values. ---

    void refreshEquippedParameters();
    const BattlerParameters& getEquippedParamters();
    bool canEquip(const ItemInfo*) const { return true; }

    // --- Battler ---

    bool isMember() const override { return true; }
    bool isSupporter() const override;
    void refreshParameters() override;
    std::vector<const LearnedAbility*> allAbilities() const override;
    int getSkillLevel(const Skill* skill) const override;
    int getMainValue(const SkillUse* skill, std::optional<int> skillLevel = {}) const override;
    double getAbsorbHp(const SkillUse* skill, std::optional<int> skillLevel = {}) const override;
    double getAbsorbMp(const SkillUse* skill, std::optional<int> skillLevel = {}) const override;
    int adjustWazaDamageValue(const SkillWaza* waza, int damage) const override;
    const BattlerRole* role() const override;
    const Tactics* myTactics() const override;
    /// Throws when the record names no job of the catalogue.
    void read(DataReader& reader) override;
    void write(DataWriter& writer) const override;

private:
    double largestAbilityValue(AbilityOtherType type) const;
    double withAbsorbBonus(double rate, const SkillUse* skill, std::optional<int> skillLevel) const;

    int _maxLevel = 0;
    std::optional<BattlerParameters> _equippedParameters;
};

}  // namespace game
